/*
 * Collects a picture's triangles in one vertex stream, split into batches by blend mode. Begin
 * sets the viewport and the world's transform, which the sprite and texture methods rely on; Add
 * takes its transform to pixels from the caller. Anything that misses the viewport or clip is
 * skipped, and the rest gets atlas coordinates, so GraphicsDevice can draw it all from one
 * texture.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Atlas.h"
#include "engine/render/ConvexPolygon.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace Vantra
{

namespace
{

// A triangle that spans more copies of its texture than this is a mistake, and would take for ever to cut.
constexpr float maxRepeats = 4096;

using Triangle = std::array<Vertex, 3>;

Triangle Placed(std::span<const Vertex> triangles, std::size_t first, const Affine& pose, Color tint)
{
    Triangle triangle;
    for (std::size_t i = 0; i < triangle.size(); ++i)
    {
        const Vertex& vertex = triangles[first + i];
        triangle[i] = {pose.TransformPoint(vertex.position), Modulate(vertex.color, tint), vertex.uv};
    }
    return triangle;
}

// Screen pixels to one of the texture's, on average.
float TextureScale(std::span<const Vertex> triangles, Vector2 textureSize, const Affine& toPixels)
{
    float area = 0;
    float textureArea = 0;
    for (std::size_t i = 0; i + 3 <= triangles.size(); i += 3)
    {
        const Vertex &a = triangles[i], &b = triangles[i + 1], &c = triangles[i + 2];
        area += std::abs(Cross(b.position - a.position, c.position - a.position));
        textureArea += std::abs(Cross(b.uv - a.uv, c.uv - a.uv)) * textureSize.x * textureSize.y;
    }
    // Both sums hold doubled areas, which cancels out. A square of 200 by 200 units that shows a
    // texture of 100 by 100 once has a ratio of 4, so a scale of 2 before the transform's own.
    // Without any area in the texture the scale is 1.
    return textureArea > 0 ? LargestScale(toPixels) * std::sqrt(area / textureArea) : 1;
}

// `copyOrigin` is the corner of the copy of the texture that the polygon lies in.
void AppendMapped(VertexStream& stream, ConvexPolygon polygon, Vector2 copyOrigin, const Rect& region)
{
    for (Vertex& corner : polygon.corners())
    {
        const Vector2 uv = corner.uv - copyOrigin;
        // Clamping keeps coordinates that rounding pushed past a cut from reaching into
        // neighbouring pictures. For a texture that does not repeat, it stretches the edge over
        // everything beyond 0 to 1.
        corner.uv = region.min() + region.size() * Vector2{Clamp01(uv.x), Clamp01(uv.y)};
    }
    polygon.AppendTo(stream);
}

// A region of an atlas cannot wrap around, so the triangle is cut wherever the texture starts over.
void AppendRepeating(VertexStream& stream, const Triangle& triangle, const Rect& region)
{
    const Rect span = BoundsOf(triangle, &Vertex::uv);
    const Vector2 first{std::floor(span.x), std::floor(span.y)};
    // Coordinates from -0.25 to 1.5 start at copy -1 and need 2 - (-1) = 3 columns. The minimum of
    // 1 covers a triangle whose coordinates all lie on one whole number, where the difference is
    // zero.
    const float columns = std::max(1.f, std::ceil(span.xMax()) - first.x);
    const float rows = std::max(1.f, std::ceil(span.yMax()) - first.y);
    if (columns * rows > maxRepeats)
        return;

    // Mostly the triangle lies in one copy, and nothing of it is cut off.
    if (columns * rows == 1)
    {
        AppendMapped(stream, ConvexPolygon(triangle), first, region);
        return;
    }
    for (int row = 0; row < rows; ++row)
    {
        for (int column = 0; column < columns; ++column)
        {
            const Rect copy{first.x + column, first.y + row, 1, 1};
            ConvexPolygon piece(triangle);
            // Cut by uv, not by position. A copy that the triangle does not reach leaves fewer
            // than three corners and adds nothing.
            piece.KeepInside(copy, &Vertex::uv);
            AppendMapped(stream, piece, copy.min(), region);
        }
    }
}

}

Paint Paint::Of(Color color, const Material* material)
{
    return material ? Paint{color * material->Tint(), material->blend} : Paint{color};
}

void DrawList::Begin(Vector2 size, const Affine& worldToPixels)
{
    _viewport = {0, 0, size.x, size.y};
    _worldToPixels = worldToPixels;
    constexpr std::size_t spare = 4;
    // Has to precede the clearing, since the size still tells what the last picture needed. With
    // room for 4000 vertices, 900 used ones give memory back and 1000 do not.
    if (_vertices.capacity() > spare * _vertices.size())
        _vertices.shrink_to_fit();
    _vertices.clear();
    _batches.clear();
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& localToWorld, const Paint& paint)
{
    const Affine toPixels = _worldToPixels * localToWorld;
    const Rect bounds = sprite.bounds();
    // Tested before the atlas is asked, so that an invisible sprite requests no region there.
    if (paint.color.a <= 0 || !BoundsOf(bounds, toPixels).Overlaps(_viewport))
        return;
    if (const auto region = sprite.AtlasRegion(sprite.ScaleIn(toPixels)))
    {
        // Must come before the vertices are added, because a new batch starts at the current end
        // of the stream.
        UseBlend(paint.blend);
        AppendQuad(_vertices, bounds, *region, Modulate(opaqueWhite, paint.color), toPixels);
    }
}

void DrawList::Add(std::span<const Vertex> triangles, const Affine& toPixels, const Paint& paint, const Rect& clip)
{
    for (std::size_t first = 0; first + 3 <= triangles.size(); first += 3)
    {
        const Triangle triangle = Placed(triangles, first, toPixels, paint.color);
        const Rect bounds = BoundsOf(triangle);
        if (!bounds.Overlaps(clip))
            continue;

        UseBlend(paint.blend);
        // A clip equal to the viewport needs no cutting here, as the device's own viewport cuts
        // there. Otherwise only triangles that cross the clip's edge pay for a polygon.
        if (clip == _viewport || (clip.Contains(bounds.min()) && clip.Contains(bounds.max())))
        {
            for (const Vertex& corner : triangle)
                _vertices.push_back(corner);
        }
        else
        {
            ConvexPolygon polygon(triangle);
            polygon.KeepInside(clip);
            polygon.AppendTo(_vertices);
        }
    }
}

void DrawList::AddTextured(std::span<const Vertex> triangles, const Sprite* texture, const Affine& localToWorld,
                           const Paint& paint)
{
    const Affine toPixels = _worldToPixels * localToWorld;
    if (paint.color.a <= 0 || !BoundsOf(BoundsOf(triangles), toPixels).Overlaps(_viewport))
        return;
    // A flat fill takes the white patch, so it can share a batch with sprites.
    const auto region =
        texture ? texture->AtlasRegion(TextureScale(triangles, texture->size(), toPixels)) : Atlas::Shared().white();
    if (!region)
        return;

    for (std::size_t first = 0; first + 3 <= triangles.size(); first += 3)
    {
        const Triangle triangle = Placed(triangles, first, toPixels, paint.color);
        if (!BoundsOf(triangle).Overlaps(_viewport))
            continue;
        UseBlend(paint.blend);
        // Only a repeating texture needs cutting into copies. The other path also serves the flat
        // fill, whose coordinates end up inside the white patch.
        if (texture && texture->repeats())
            AppendRepeating(_vertices, triangle, *region);
        else
            AppendMapped(_vertices, ConvexPolygon(triangle), Vector2::zero, *region);
    }
}

void DrawList::UseBlend(Blend blend)
{
    // Only neighbours share a batch, which preserves the order from back to front: alpha,
    // additive, alpha makes three.
    if (_batches.empty() || _batches.back().blend != blend)
        _batches.push_back({blend, _vertices.size()});
}

}
