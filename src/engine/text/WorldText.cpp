#include "engine/text/WorldText.h"

namespace Vantra
{

namespace
{

constexpr float defaultFontSize = 0.3f;

}

WorldText::WorldText()
{
    SetFontSize(defaultFontSize);
}

void WorldText::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    DescribeLabel(fields);
    fields("size", size);
}

void WorldText::Draw(DrawList& list)
{
    if (color().a <= 0)
        return;
    const Affine toPixels = list.worldToPixels() * transform().LocalToWorld();
    stream.clear();
    AppendText(stream, Rect::FromCenter(Vector2::zero, size), color(), toPixels);
    list.Add(stream, toPixels, Paint::Of(Color::white, material.get()), list.viewport());
}

}
