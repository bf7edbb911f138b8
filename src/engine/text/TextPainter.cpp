/*
 * Turns a layout into textured quads. The constructor settles the pixel scale and whether
 * positions snap to whole pixels, ForEachCoat goes through the layers of the text from back to
 * front, and RasterOf picks the size and spread at which a glyph is rasterised. Append and Prepare
 * share these last two, so that the glyphs made ahead are the ones that drawing asks for. A change
 * to either must keep serving both.
 */
#include "engine/text/TextPainter.h"

#include "engine/render/Atlas.h"

#include <algorithm>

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

// True for a pose that neither turns, mirrors nor skews and has one scale for both axes, within a
// thousandth of that scale.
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
    // Moves the origin onto a whole pixel. Dividing by the scale turns pixels back into the text's
    // units: at scale 2, a corner at pixel 10.4 moves by -0.2. One factor is enough because an
    // upright pose scales both axes alike.
    origin += (Rounded(pixel) - pixel) / pixelScale;
}

template <class Use>
void TextPainter::ForEachCoat(const TextLayout& layout, const TextStyle& style, Color color, Use use)
{
    // Outline and shadow offset shrink along with the text.
    const float outline = style.outline * layout.scale;
    const Color fade = Color::white.WithAlpha(color.a);
    if (!style.shadow.IsExactly(Vector2::zero))
        use(Coat{style.shadow * layout.scale, outline, style.shadowColor * fade});
    if (outline > 0)
        use(Coat{{}, outline, style.outlineColor * fade});
    // Comes last, so it covers the others, and is the one coat that takes its colour from tags.
    use(Coat{{}, 0, color, true});
}

void TextPainter::Append(VertexStream& stream, Color color) const
{
    ForEachCoat(layout, style, color, [&](Coat coat) {
        coat.offset = Snapped(coat.offset);
        AppendCoat(stream, coat);
    });
}

void TextPainter::Prepare(const TextLayout& layout, const TextStyle& style, float lowest, float highest,
                          const Affine& settled)
{
    // A painter for where it rests, and one for each size that a character takes on the way.
    const auto prepare = [&](const TextPainter& painter) {
        // The colour has no effect here, as just size and spread are used.
        ForEachCoat(layout, style, Color::white, [&](const Coat& coat) {
            for (const TextLayout::Character& character : layout.characters)
            {
                if (const auto raster = painter.RasterOf(character, coat))
                    character.glyph.font->Prepare(character.glyph.code, raster->size, raster->spread);
            }
        });
    };
    prepare(TextPainter(layout, style, {}, settled, true));

    std::vector<float> fontSizes;
    for (const TextLayout::Character& character : layout.characters)
        fontSizes.push_back(character.fontSize);
    // Sorted first, because std::unique drops equal neighbours only.
    std::ranges::sort(fontSizes);
    fontSizes.erase(std::unique(fontSizes.begin(), fontSizes.end()), fontSizes.end());
    for (const float fontSize : fontSizes)
    {
        // Smaller than a pixel, a glyph is not drawn.
        if (!(highest * fontSize >= 1))
            continue;
        for (int step = RasterStep(std::max(lowest * fontSize, 1.f)); step <= RasterStep(highest * fontSize); ++step)
        {
            // At this scale the font size falls on the step. The painter goes through the whole
            // layout, so characters of other sizes are prepared at that scale too.
            const float scale = ScaleOfRasterStep(step) / fontSize;
            prepare(TextPainter(layout, style, {}, {{scale, 0}, {0, scale}, {}}, false));
        }
    }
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

std::optional<TextPainter::Raster> TextPainter::RasterOf(const TextLayout::Character& character, const Coat& coat) const
{
    const float wantedSize = character.fontSize * pixelScale;
    // Written as a negation so that a size that is not a number is refused as well.
    if (!character.glyph.font || !(wantedSize >= 1))
        return std::nullopt;

    // Steady text gets its own size, so 12.6 becomes 13. Text being scaled is held to the raster
    // steps, so that nearby scales share glyphs instead of each needing new ones.
    const int size =
        Clamp(RoundToInt(steady ? wantedSize : ScaleOfRasterStep(RasterStep(wantedSize))), 1, maxGlyphSize);
    // Snapped text maps one texel to one pixel, despite the rounded size. Otherwise the glyph is
    // stretched to the wanted size, as it must be at the limit: wanted at 512 pixels, a glyph of
    // 256 has texels two pixels wide.
    const float unitsPerTexel = snaps && size < maxGlyphSize ? 1 / pixelScale : character.fontSize / size;
    const float spread = coat.spread + (character.markup.bold ? TextLayout::boldSpread * character.fontSize : 0);
    return Raster{size, Clamp(spread / unitsPerTexel, 0.f, maxSpread), unitsPerTexel};
}

void TextPainter::AppendGlyph(VertexStream& stream, const TextLayout::Character& character, const Coat& coat) const
{
    const auto raster = RasterOf(character, coat);
    const auto image =
        raster ? character.glyph.font->Image(character.glyph.code, raster->size, raster->spread) : std::nullopt;
    if (!image)
        return;

    const auto& markup = character.markup;
    Color color = markup.color && coat.takesMarkupColor ? *markup.color : coat.color;
    // The tag's alpha counts in every coat, so a letter that a tag fades takes its shadow and
    // outline with it.
    color.a = coat.color.a * (markup.color ? markup.color->a : 1);
    const float unitsPerTexel = raster->unitsPerTexel;
    // Slants by moving each point sideways by 0.2 of its height, which leaves the baseline in
    // place.
    const Affine pose{{unitsPerTexel, 0},
                      {markup.italic ? italicSlant * unitsPerTexel : 0, unitsPerTexel},
                      origin + Snapped(character.position) + coat.offset};
    AppendQuad(stream, image->bounds, image->uv, Modulate(opaqueWhite, color), pose);
}

void TextPainter::AppendStrike(VertexStream& stream, const TextLayout::Line& line, const Coat& coat) const
{
    const TextLayout::Character& first = layout.characters[line.begin];
    const TextLayout::Character& last = layout.characters[line.end - 1];
    // From the first pen position to the end of the last advance, so the line must not be empty.
    // AppendCoat sees to that.
    const float length = last.position.x + last.advance - first.position.x;
    const Vector2 middle = origin + coat.offset + first.position + Vector2{length / 2, strikeHeight * first.fontSize};
    // Grown by the spread on each side, so that the outline shows around the strike as it does
    // around letters.
    const Vector2 size = Vector2{length, strikeThickness * first.fontSize} + Vector2::one * (2 * coat.spread);
    AppendQuad(stream, Rect::FromCenter(middle, size), Atlas::Shared().white(), Modulate(opaqueWhite, coat.color));
}

Vector2 TextPainter::Snapped(Vector2 offset) const
{
    // Rounds a distance, not a place. It lands on whole pixels because the constructor has already
    // put the origin on one.
    return snaps ? Rounded(offset * pixelScale) / pixelScale : offset;
}

}
