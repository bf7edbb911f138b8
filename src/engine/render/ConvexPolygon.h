#pragma once

#include "engine/render/Vertex.h"

#include <array>

namespace Vantra
{

// A triangle being cut to shape. Colours and texture coordinates are interpolated along each cut.
class ConvexPolygon
{
public:
    explicit ConvexPolygon(std::span<const Vertex, 3> triangle);

    // Each keeps the part whose `attribute` (position or uv) lies in the region. A polygon takes four straight cuts.
    void KeepSide(Vector2 point, Vector2 inward, Vector2 Vertex::* attribute = &Vertex::position);
    void KeepInside(const Rect& rect, Vector2 Vertex::* attribute = &Vertex::position);

    std::span<Vertex> corners() { return {_corners.data(), count}; }
    void AppendTo(VertexStream& stream) const;

private:
    // A cut adds one corner, or two when rounding has dented the polygon.
    static constexpr std::size_t maxCorners = 12;

    std::array<Vertex, maxCorners> _corners;
    std::size_t count = 3;
};

}
