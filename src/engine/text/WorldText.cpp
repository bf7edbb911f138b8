#include "engine/text/WorldText.h"

namespace Vantra
{

namespace
{

constexpr float defaultFontSize = 0.3f;

// Every text is drawn through this one buffer: the pool holds hundreds of texts, which need no room of their own.
VertexStream& Scratch()
{
    thread_local VertexStream stream;
    return stream;
}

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
    VertexStream& stream = Scratch();
    stream.clear();
    AppendText(stream, Rect::FromCenter(Vector2::zero, size), color(), toPixels);
    list.Add(stream, toPixels, Paint::Of(Color::white, material.get()), list.viewport());
}

}
