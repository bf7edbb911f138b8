/*
 * Cuts a triangle by straight lines, one KeepSide after another, each working on the corners the
 * last one left. AppendTo turns the remainder back into triangles.
 */
#include "engine/render/ConvexPolygon.h"

#include <algorithm>

namespace Vantra
{

namespace
{

Vertex Between(const Vertex& from, const Vertex& to, float t)
{
    const Color32 color =
        from.color == to.color ? from.color : Color32::From(Lerp(from.color.ToColor(), to.color.ToColor(), t));
    return {Lerp(from.position, to.position, t), color, Lerp(from.uv, to.uv, t)};
}

}

ConvexPolygon::ConvexPolygon(std::span<const Vertex, 3> triangle)
{
    std::ranges::copy(triangle, _corners.begin());
}

void ConvexPolygon::KeepSide(Vector2 point, Vector2 inward, Vector2 Vertex::* attribute)
{
    std::array<Vertex, maxCorners> kept;
    std::size_t keptCount = 0;
    // One edge can add two corners, so the loop goes on only while there is room for both.
    for (std::size_t i = 0; i < count && keptCount + 2 <= maxCorners; ++i)
    {
        const Vertex& from = _corners[i];
        const Vertex& to = _corners[(i + 1) % count];
        const float fromDepth = Dot(from.*attribute - point, inward);
        const float toDepth = Dot(to.*attribute - point, inward);
        // A corner on the line is kept, and its product below is zero, so it is not added twice.
        // Depths of 3 and -1 put the new corner at t = 3 / 4; as only their ratio counts, `inward`
        // may have any length.
        if (fromDepth >= 0)
            kept[keptCount++] = from;
        if (fromDepth * toDepth < 0)
            kept[keptCount++] = Between(from, to, fromDepth / (fromDepth - toDepth));
    }
    _corners = kept;
    count = keptCount;
}

void ConvexPolygon::KeepInside(const Rect& rect, Vector2 Vertex::* attribute)
{
    KeepSide(rect.min(), Vector2::right, attribute);
    KeepSide(rect.min(), Vector2::up, attribute);
    KeepSide(rect.max(), Vector2::left, attribute);
    KeepSide(rect.max(), Vector2::down, attribute);
}

void ConvexPolygon::AppendTo(VertexStream& stream) const
{
    // A fan around the first corner: five corners give three triangles, fewer than three give
    // none.
    for (std::size_t i = 2; i < count; ++i)
        stream.insert(stream.end(), {_corners[0], _corners[i - 1], _corners[i]});
}

}
