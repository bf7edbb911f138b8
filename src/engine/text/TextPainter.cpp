#include "engine/text/TextPainter.h"

#include "engine/render/Atlas.h"

namespace Vantra
{

namespace
{

// In ems.
constexpr float italicSlant = 0.2f;
constexpr float strikeHeight = 0.32f;
constexpr float strikeThickness = 0.08f;

// In pixels. Larger text is drawn from enlarged glyphs.
constexpr int maxGlyphSize = 256;
constexpr float maxSpread = 16;

Vector2 Rounded(Vector2 point)
{
    return {std::round(point.x), std::round(point.y)};
}

bool IsUpright(const Affine& pose)
{
    constexpr float tolerance = 1e-3f;
    const float scale = pose.xAxis.x;
    return scale > 0 && Distance(pose.xAxis, {scale, 0}) + Distance(pose.yAxis, {0, scale}) < scale * tolerance;
}

}

TextPainter::TextPainter(const TextLayout& layout, const TextStyle& style, Vector2 topLeft, const Affine& toPixels,
                         bool steady)
    : layout(layout),
      style(style),
      origin(topLeft),
      pixelScale(LargestScale(toPixels)),
      steady(steady),
      snaps(steady && IsUpright(toPixels))
{
    if (!snaps)
        return;
    const Vector2 pixel = toPixels.TransformPoint(topLeft);
    origin += (Rounded(pixel) - pixel) / pixelScale;
}

void TextPainter::Append(VertexStream& stream, Color color) const
{
    const float outline = style.outline * layout.scale;
    const Color fade = Color::white.WithAlpha(color.a);
    if (!style.shadow.IsExactly(Vector2::zero))
        AppendCoat(stream, {Snapped(style.shadow * layout.scale), outline, style.shadowColor * fade});
    if (outline > 0)
        AppendCoat(stream, {{}, outline, style.outlineColor * fade});
    AppendCoat(stream, {{}, 0, color, true});
}

void TextPainter::AppendCoat(VertexStream& stream, const Coat& coat) const
{
    for (const TextLayout::Line& line : layout.lines)
    {
        for (std::size_t i = line.begin; i < line.end; ++i)
            AppendGlyph(stream, layout.characters[i], coat);
        if (style.strikethrough && line.begin < line.end)
            AppendStrike(stream, line, coat);
    }
}

void TextPainter::AppendGlyph(VertexStream& stream, const TextLayout::Character& character, const Coat& coat) const
{
    const auto& [code, glyph, markup, position, fontSize, advance] = character;
    const float wantedSize = fontSize * pixelScale;
    if (!glyph.font || !(wantedSize >= 1))
        return;

    const int size =
        Clamp(RoundToInt(steady ? wantedSize : ScaleOfRasterStep(RasterStep(wantedSize))), 1, maxGlyphSize);
    const float unitsPerTexel = snaps && size < maxGlyphSize ? 1 / pixelScale : fontSize / size;
    const float spread = coat.spread + (markup.bold ? TextLayout::boldSpread * fontSize : 0);
    const auto image = glyph.font->Image(glyph.code, size, Clamp(spread / unitsPerTexel, 0.f, maxSpread));
    if (!image)
        return;

    Color color = markup.color && coat.takesMarkupColor ? *markup.color : coat.color;
    color.a = coat.color.a * (markup.color ? markup.color->a : 1);
    const Affine pose{{unitsPerTexel, 0},
                      {markup.italic ? italicSlant * unitsPerTexel : 0, unitsPerTexel},
                      origin + Snapped(position) + coat.offset};
    AppendQuad(stream, image->bounds, image->uv, Modulate(opaqueWhite, color), pose);
}

void TextPainter::AppendStrike(VertexStream& stream, const TextLayout::Line& line, const Coat& coat) const
{
    const TextLayout::Character& first = layout.characters[line.begin];
    const TextLayout::Character& last = layout.characters[line.end - 1];
    const float length = last.position.x + last.advance - first.position.x;
    const Vector2 middle = origin + coat.offset + first.position + Vector2{length / 2, strikeHeight * first.fontSize};
    const Vector2 size = Vector2{length, strikeThickness * first.fontSize} + Vector2::one * (2 * coat.spread);
    AppendQuad(stream, Rect::FromCenter(middle, size), Atlas::Shared().white(), Modulate(opaqueWhite, coat.color));
}

Vector2 TextPainter::Snapped(Vector2 offset) const
{
    return snaps ? Rounded(offset * pixelScale) / pixelScale : offset;
}

}
