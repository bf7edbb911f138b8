// Parses, lays out and paints any bytes as a label's text. The first two choose the style and the box. Beyond "no
// crash" it checks that the lines run through the text in order, and that every vertex is a number.

#include "Require.h"
#include "engine/render/Atlas.h"
#include "engine/text/TextPainter.h"
#include "engine/text/Utf8.h"

#include <bitset>

using namespace Vantra;

namespace
{

TextStyle StyleOf(std::bitset<8> bits)
{
    return {.fontSize = 8,
            .alignment = static_cast<TextAlignment>(bits[0] + 2 * bits[1]),
            .wrap = !bits[2],
            .minScale = bits[3] ? 1 : 0.5f,
            .bold = bits[4],
            .strikethrough = bits[5],
            .outline = bits[6] ? 1.f : 0.f,
            .shadow = bits[7] ? Vector2::one : Vector2()};
}

}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    if (size < 2)
        return -1;
    const TextStyle style = StyleOf(static_cast<unsigned char>(data[0]));
    const Vector2 box = Vector2{1, 0.5f} * static_cast<unsigned char>(data[1]);
    const std::string_view text(data + 2, size - 2);

    Require(ParseRichText(text, false).size() == Utf8::Decode(text).size());

    const TextLayout layout = TextLayout::Fit(text, style, box);
    Require(layout.characters.size() == ParseRichText(text, true).size());
    std::size_t reached = 0;
    for (const TextLayout::Line& line : layout.lines)
    {
        Require(reached <= line.begin && line.begin <= line.end && line.end <= layout.characters.size());
        reached = line.end;
    }

    VertexStream stream;
    TextPainter(layout, style, {}, {}, true).Append(stream, Color::white);
    for (const Vertex& vertex : stream)
        Require(std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y));
    if (Atlas::Shared().overflowed())
        Atlas::Shared().Clear();
    return 0;
}
