/*
 * Measures, lays out and draws the text of a label. The preferred sizes are worked out afresh on
 * each call, while LayoutIn keeps one layout, which a change of text or style drops and another
 * box size replaces. AppendText compares the scale with that of the last picture, to tell the
 * painter whether the text rests or is being scaled.
 */
#include "engine/text/Label.h"

#include "engine/core/Time.h"
#include "engine/text/TextPainter.h"

#include <utility>

namespace Vantra
{

float Label::PreferredWidth() const
{
    return TextLayout::Flow(_text, _style, 0).size.x;
}

float Label::PreferredHeight(float width) const
{
    return TextLayout::Flow(_text, _style, width).size.y;
}

const TextLayout& Label::LayoutIn(Vector2 box) const
{
    if (!layout || layoutBox != box)
    {
        layout = TextLayout::Fit(_text, _style, box);
        layoutBox = box;
    }
    return *layout;
}

void Label::PrepareScales(std::string_view text, const Affine& toPixels, float lowest, float highest,
                          float settled) const
{
    const float scale = LargestScale(toPixels);
    const Affine rest{toPixels.xAxis * settled, toPixels.yAxis * settled, toPixels.origin};
    TextPainter::Prepare(TextLayout::Fit(text, _style, boxSize()), _style, scale * lowest, scale * highest, rest);
}

void Label::DescribeLabel(Fields& fields)
{
    fields("text", _text);
    _style.Describe(fields);
}

void Label::AppendText(VertexStream& stream, const Rect& box, Color color, const Affine& toPixels)
{
    constexpr float scaleTolerance = 1e-4f;
    const float scale = LargestScale(toPixels);
    const bool wasJustDrawn = std::exchange(lastDrawnFrame, Time::frameCount()) + 1 == Time::frameCount();
    const float lastScale = std::exchange(lastPixelScale, scale);
    // A label that was not drawn in the frame before counts as steady. At a scale of 2, a change
    // of up to 0.0002 passes as none.
    const bool steady = !wasJustDrawn || lastScale == 0 || std::abs(scale - lastScale) <= scale * scaleTolerance;
    TextPainter(LayoutIn(box.size()), _style, {box.x, box.yMax()}, toPixels, steady).Append(stream, color);
}

}
