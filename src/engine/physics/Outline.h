#pragma once

#include "engine/core/Rect.h"

#include <array>
#include <optional>
#include <vector>

namespace Vantra
{

// The exact shape of a collider: a simple polygon of either winding, or a circle when there are no corners.
struct Outline
{
    Vector2 center;
    float radius = 0;
    std::vector<Vector2> corners;

    struct Hit
    {
        float distance;
        Vector2 normal;
    };

    Outline Placed(Vector2 position, float degrees) const;
    Rect Bounds() const;
    bool IsConvex() const;
    // Negative inside.
    float SignedDistance(Vector2 point) const;
    // Where a circle that moves along the unit vector `direction` first runs into the shape.
    std::optional<Hit> Cast(Vector2 origin, float castRadius, Vector2 direction) const;
    // Counter-clockwise triangles that cover the polygon.
    std::vector<std::array<Vector2, 3>> Triangulate() const;
};

}
