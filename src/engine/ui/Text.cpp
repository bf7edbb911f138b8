/*
 * Draws a label's text in the object's rectangle and, while `caret` is set, a thin quad as the
 * caret on top.
 */
#include "engine/ui/Text.h"

#include "engine/render/Atlas.h"

namespace Vantra
{

namespace
{

// In ems, from the pen's place on the baseline.
constexpr Rect caretShape{0, -0.2f, 0.08f, 1.15f};

}

void Text::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    DescribeLabel(fields);
}

Vector2 Text::boxSize() const
{
    return rectTransform().rect().size();
}

void Text::Populate(VertexStream& stream, const Rect& rect, const Affine& toPixels)
{
    AppendText(stream, rect, color(), toPixels);
    if (caret)
        AppendCaret(stream, rect);
}

void Text::AppendCaret(VertexStream& stream, const Rect& rect) const
{
    // An empty text has no character to stand by, so a blank stands in.
    const TextLayout blank = text().empty() ? TextLayout::Fit(" ", style(), rect.size()) : TextLayout();
    const auto& characters = (text().empty() ? blank : LayoutIn(rect.size())).characters;
    // The layout may still hold no character, and back() needs one.
    if (characters.empty())
        return;

    // A caret beyond the text is held at its end: 9 in a text of three characters stands after the
    // third.
    const bool atEnd = *caret >= characters.size();
    const TextLayout::Character& beside = atEnd ? characters.back() : characters[*caret];
    // Character positions count from the rectangle's top left corner. The shape is in ems, so the
    // font size scales it.
    const Vector2 pen = Vector2{rect.x + (atEnd ? beside.advance : 0), rect.yMax()} + beside.position;
    AppendQuad(stream, caretShape, Atlas::Shared().white(), Modulate(opaqueWhite, color()),
               Affine::FromPose(pen, 0, Vector2::one * beside.fontSize));
}

}
