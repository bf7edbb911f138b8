/*
 * Defines the circle, box and polygon shapes as outlines computed afresh from the stored size and
 * the scale asked for. Setters rebuild the fixtures only when the value changes, because a rebuild
 * ends the contacts.
 */
#include "engine/physics/Colliders.h"

#include <box2d/b2_common.h>

#include <algorithm>
#include <utility>

namespace Vantra
{

namespace
{

Outline BoxOutline(Vector2 size, float inset)
{
    // Taking the absolute value keeps the corners counter-clockwise under a mirroring scale, and
    // the floor of 0 stops a large inset from turning the box inside out.
    const float x = std::max(std::abs(size.x) / 2 - inset, 0.f);
    const float y = std::max(std::abs(size.y) / 2 - inset, 0.f);
    return {.corners = {{-x, -y}, {x, -y}, {x, y}, {-x, y}}};
}

}

void CircleCollider::SetRadius(float value)
{
    if (std::exchange(_radius, value) != value)
        Rebuild();
}

void CircleCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    fields("radius", _radius);
}

Outline CircleCollider::ScaledOutline(Vector2 scale) const
{
    // A circle cannot become an ellipse, so the larger axis wins: radius 0.5 at scale (2, -3)
    // gives 1.5.
    return {.radius = _radius * std::max(std::abs(scale.x), std::abs(scale.y))};
}

void BoxCollider::SetSize(Vector2 value)
{
    if (std::exchange(_size, value) != value)
        Rebuild();
}

void BoxCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    fields("size", _size);
}

Outline BoxCollider::ScaledOutline(Vector2 scale) const
{
    return BoxOutline(_size * scale, 0);
}

// Box2D wraps polygons in a skin. A row of circles that exactly fills the gap between two boxes would be squeezed by
// it.
Outline BoxCollider::SolidOutline(Vector2 scale) const
{
    return BoxOutline(_size * scale, b2_polygonRadius);
}

void PolygonCollider::SetPoints(std::vector<Vector2> value)
{
    // Points compare with the tolerance of Vector2, so a smaller change is not even stored.
    if (value == _points)
        return;
    _points = std::move(value);
    Rebuild();
}

void PolygonCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    fields("points", _points);
}

Outline PolygonCollider::ScaledOutline(Vector2 scale) const
{
    Outline outline{.corners = _points};
    // A scale that is negative on one axis reverses the winding of the corners.
    for (Vector2& corner : outline.corners)
        corner = corner * scale;
    return outline;
}

}
