#pragma once

#include "engine/render/Vertex.h"
#include "engine/text/TextLayout.h"

namespace Vantra
{

// Makes the triangles of a text that has been laid out, in its object's local space.
class TextPainter
{
public:
    // `topLeft` is the corner of the text's box. A text whose scale is `steady` gets glyphs of exactly its size, set on
    // whole pixels; one that is growing or shrinking makes do with a few sizes.
    TextPainter(const TextLayout& layout, const TextStyle& style, Vector2 topLeft, const Affine& toPixels, bool steady);

    void Append(VertexStream& stream, Color color) const;

    // Rasterises ahead every glyph that drawing `layout` asks for while its pixel scale, as LargestScale takes it,
    // goes from `lowest` to `highest`, and those it takes when it comes to rest drawn through `settled`.
    static void Prepare(const TextLayout& layout, const TextStyle& style, float lowest, float highest,
                        const Affine& settled);

private:
    // The shadow, the outline or the letters themselves.
    struct Coat
    {
        Vector2 offset;
        float spread = 0;
        Color color;
        bool takesMarkupColor = false;
    };

    // The glyph's picture as this painter draws it.
    struct Raster
    {
        int size = 0;
        float spread = 0;
        float unitsPerTexel = 0;
    };

    // Nothing when the glyph is too small to draw.
    std::optional<Raster> RasterOf(const TextLayout::Character& character, const Coat& coat) const;
    // Hands each coat to `use`, in the order they are drawn.
    template <class Use>
    static void ForEachCoat(const TextLayout& layout, const TextStyle& style, Color color, Use use);

    void AppendCoat(VertexStream& stream, const Coat& coat) const;
    void AppendGlyph(VertexStream& stream, const TextLayout::Character& character, const Coat& coat) const;
    void AppendStrike(VertexStream& stream, const TextLayout::Line& line, const Coat& coat) const;
    Vector2 Snapped(Vector2 offset) const;

    const TextLayout& layout;
    const TextStyle& style;
    Vector2 origin;
    float pixelScale;
    bool steady;
    bool snaps;
};

}
