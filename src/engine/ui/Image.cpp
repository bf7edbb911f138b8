/*
 * Turns a sprite, or a plain white quad when there is none, into tinted triangles for its
 * rectangle. Populate chooses between one quad and a grid of nine cells whose borders keep their
 * proportions. A partial fill is then cut out of whatever triangles came of that, so the cut needs
 * to know nothing of how they were made, only that they come in threes.
 */
#include "engine/ui/Image.h"

#include "engine/render/Atlas.h"
#include "engine/render/ConvexPolygon.h"

#include <algorithm>
#include <utility>

namespace Vantra
{

namespace
{

// A stretched backdrop is soft anyway, and would fill the atlas if it were rasterised at its full size.
constexpr float maxStretchDetail = 2.5f;

// The four lines that cut a length into two borders and the middle.
std::array<float, 4> Cuts(float start, float length, float firstBorder, float lastBorder)
{
    // A length of 100 from 0 with borders 10 and 20 is cut at 0, 10, 80 and 100.
    return {start, start + firstBorder, start + length - lastBorder, start + length};
}

// What lies between two headings from the centre, in degrees clockwise from the top and half a turn apart at most.
void AppendSector(VertexStream& stream, ConvexPolygon polygon, Vector2 centre, float from, float to)
{
    // From 0 to 90, the first cut keeps what is right of the centre and the second what is above
    // it, leaving the top right quarter.
    polygon.KeepSide(centre, Vector2::FromAngle(-from));
    polygon.KeepSide(centre, -Vector2::FromAngle(-to));
    polygon.AppendTo(stream);
}

}

EnumNames<Image::Fill> NamesOf(Image::Fill)
{
    using enum Image::Fill;
    return {{"Horizontal", Horizontal}, {"Vertical", Vertical}, {"Radial", Radial}};
}

void Image::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("sprite", _sprite);
    fields("preserveAspect", preserveAspect);
    fields("borderScale", borderScale);
    fields("fill", fill);
    fields("fillAmount", fillAmount);
}

void Image::OnConstructed()
{
    RectTransform* const rect = RectTransform::Of(object());
    // Only a rectangle whose anchors meet and whose size is still zero takes the sprite's size.
    // One that has been given a size keeps it.
    if (_sprite && rect && rect->anchorMin() == rect->anchorMax() && rect->sizeDelta() == Vector2::zero)
        rect->SetSizeDelta(_sprite->size());
}

void Image::Populate(VertexStream& stream, const Rect& rect, const Affine& toPixels)
{
    // Put as a negation so that a NaN, which fails every comparison, also draws nothing.
    if (!(rect.width > 0 && rect.height > 0 && fillAmount > 0))
        return;

    if (!_sprite)
        AppendQuad(stream, rect, Atlas::Shared().white(), Modulate(opaqueWhite, color()));
    else if (_sprite->border() == Insets() || preserveAspect)
        AppendStretched(stream, rect, toPixels);
    else
        AppendSliced(stream, rect, LargestScale(toPixels));

    if (fillAmount < 1)
        CutToFill(stream, rect);
}

void Image::AppendSliced(VertexStream& stream, const Rect& rect, float pixelScale) const
{
    // Borders that do not fit shrink on both axes alike, which keeps the corners round.
    const Insets& border = _sprite->border();
    // Borders of 20 and 20 in a width of 30 bring a scale of 1 down to 0.75, so they take 15 each
    // and leave no middle. The checks for zero avoid a division by it.
    float scale = borderScale;
    if (border.total().x > 0)
        scale = std::min(scale, rect.width / border.total().x);
    if (border.total().y > 0)
        scale = std::min(scale, rect.height / border.total().y);

    const auto region = _sprite->AtlasRegion(pixelScale * scale);
    if (!region)
        return;
    const Vector2 texel{region->width / _sprite->size().x, region->height / _sprite->size().y};
    const auto x = Cuts(rect.x, rect.width, border.left * scale, border.right * scale);
    const auto y = Cuts(rect.y, rect.height, border.bottom * scale, border.top * scale);
    // The texture is cut at the unscaled borders, unlike the positions, so a shrunken border still
    // shows its whole picture.
    const auto u = Cuts(region->x, region->width, border.left * texel.x, border.right * texel.x);
    const auto v = Cuts(region->y, region->height, border.bottom * texel.y, border.top * texel.y);

    // Neighbouring cells must share their corners to the last bit, or seams would show.
    const Color32 tint = Modulate(opaqueWhite, color());
    const auto corner = [&](int column, int row) { return Vertex{{x[column], y[row]}, tint, {u[column], v[row]}}; };
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            // Cells without width or height are left out, such as a missing border or a middle
            // that the borders have used up.
            if (x[column] < x[column + 1] && y[row] < y[row + 1])
                AppendQuad(stream, corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                           corner(column, row + 1));
        }
    }
}

void Image::AppendStretched(VertexStream& stream, const Rect& rect, const Affine& toPixels) const
{
    const Vector2 native = _sprite->size();
    const Vector2 stretch{rect.width / native.x, rect.height / native.y};
    // A 100 by 50 sprite in a 200 by 200 rectangle stretches by 2 and 4. Keeping its aspect takes
    // 2 and draws 200 by 100 in the centre. Otherwise it fills the rectangle, and the larger 4
    // sets the detail, capped at 2.5.
    const float scale = preserveAspect ? std::min(stretch.x, stretch.y) : std::max(stretch.x, stretch.y);
    if (const auto region = _sprite->AtlasRegion(LargestScale(toPixels) * std::min(scale, maxStretchDetail)))
    {
        const Rect area = preserveAspect ? Rect::FromCenter(rect.center(), native * scale) : rect;
        AppendQuad(stream, area, *region, Modulate(opaqueWhite, color()));
    }
}

void Image::CutToFill(VertexStream& stream, const Rect& rect) const
{
    // Moving the triangles out leaves the stream empty, ready to take the cut pieces while the old
    // ones are read.
    const VertexStream whole = std::exchange(stream, {});
    for (std::size_t first = 0; first < whole.size(); first += 3)
    {
        ConvexPolygon polygon(std::span(whole).subspan(first).first<3>());
        if (fill == Fill::Radial)
        {
            const float sweep = 360 * fillAmount;
            // Two cuts can only bound a sector of up to half a turn, so a fill of 0.75, which is
            // 270 degrees, is made of 0 to 180 and 180 to 270.
            AppendSector(stream, polygon, rect.center(), 0, std::min(sweep, 180.f));
            if (sweep > 180)
                AppendSector(stream, polygon, rect.center(), 180, sweep);
            continue;
        }
        // The fill grows from the left or the bottom: 0.25 of a width of 200 keeps the first 50.
        // It is measured on the whole rectangle, even where a sprite that keeps its aspect covers
        // less.
        polygon.KeepSide(rect.min() + rect.size() * fillAmount, fill == Fill::Vertical ? Vector2::down : Vector2::left);
        polygon.AppendTo(stream);
    }
}

}
