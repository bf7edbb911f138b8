/*
 * Does the exact geometry of collider shapes, where empty `corners` stand for a circle. The
 * polygon queries walk the edges with ForEachEdge, which closes the loop from the last corner to
 * the first. SignedDistance joins the distance to the nearest edge with an inside test, while Cast
 * treats the moving circle as a ray against each edge grown by the circle's radius and keeps the
 * nearest hit. Triangulate works on a copy of the corners, turned counter-clockwise first.
 */
#include "engine/physics/Outline.h"

#include "engine/core/Affine.h"

#include <algorithm>
#include <limits>

namespace Vantra
{

namespace
{

using Hit = Outline::Hit;

template <class Visit>
void ForEachEdge(const std::vector<Vector2>& corners, Visit visit)
{
    for (std::size_t i = 0; i < corners.size(); ++i)
        visit(corners[i], corners[(i + 1) % corners.size()]);
}

Vector2 ClosestOnSegment(Vector2 point, Vector2 a, Vector2 b)
{
    const float lengthSquared = (b - a).sqrMagnitude();
    // Two equal corners make an edge without length, which would divide 0 by 0.
    return lengthSquared > 0 ? Lerp(a, b, Dot(point - a, b - a) / lengthSquared) : a;
}

// Counts the edges crossed by a line from the point towards greater x; an odd count means inside,
// for either winding. In a unit square (0.5, 0.5) crosses the right edge alone. The uneven
// comparison counts a corner shared by two edges once and skips level edges, which would divide by
// zero.
bool Encloses(const std::vector<Vector2>& corners, Vector2 point)
{
    bool inside = false;
    ForEachEdge(corners, [&](Vector2 a, Vector2 b) {
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    });
    return inside;
}

std::optional<Hit> Nearer(std::optional<Hit> a, std::optional<Hit> b)
{
    return !a || (b && b->distance < a->distance) ? b : a;
}

std::optional<Hit> RayToCircle(Vector2 origin, Vector2 direction, Vector2 center, float radius)
{
    // `direction` must be a unit vector. From (0, 0) along (1, 0) to a circle of radius 5 at (5,
    // 3), `along` is 5 and `aside` 3; half the chord is 4, so the hit is at distance 1 with the
    // normal (-0.8, -0.6).
    const float along = Dot(center - origin, direction);
    const float aside = Cross(direction, center - origin);
    // A centre that is level or behind is no hit even if the origin is inside the circle, so a ray
    // can leave a shape that it touches.
    if (along <= vectorEpsilon || std::abs(aside) > radius)
        return std::nullopt;
    const float distance = std::max(0.f, along - std::sqrt(radius * radius - aside * aside));
    return Hit{distance, (origin + direction * distance - center).normalized()};
}

// A circle against a segment is a ray against that segment grown by the radius.
std::optional<Hit> RayToCapsule(Vector2 origin, Vector2 direction, Vector2 a, Vector2 b, float radius)
{
    const Vector2 closest = ClosestOnSegment(origin, a, b);
    // Already touching: the closest point stands in for the segment, giving a hit at 0 when moving
    // towards it and none when moving away.
    if (Distance(origin, closest) <= radius)
        return RayToCircle(origin, direction, closest, radius);

    const Vector2 side = (b - a).Perpendicular().normalized();
    const Vector2 normal = side * Sign(Dot(side, origin - a));
    // The flat side facing the origin. For a segment from (0, 0) to (4, 0), radius 1, a ray from
    // (2, 5) straight down has a gap of 4 and an approach of 1, so it hits at 4, between the ends.
    const float gap = Dot(normal, origin - a) - radius;
    const float approach = -Dot(normal, direction);
    if (gap >= 0 && approach > 0)
    {
        const float distance = gap / approach;
        const float along = Dot(origin + direction * distance - a, b - a);
        if (along >= 0 && along <= (b - a).sqrMagnitude())
            return Hit{distance, normal};
    }
    // Past the ends of the flat side only the round caps can be met.
    return Nearer(RayToCircle(origin, direction, a, radius), RayToCircle(origin, direction, b, radius));
}

}

Outline Outline::Placed(Vector2 position, float degrees) const
{
    // The pose moves and turns but does not scale, so the radius carries over unchanged.
    const Affine pose = Affine::FromPose(position, degrees, Vector2::one);
    Outline placed{pose.TransformPoint(center), radius, corners};
    for (Vector2& corner : placed.corners)
        corner = pose.TransformPoint(corner);
    return placed;
}

Rect Outline::Bounds() const
{
    if (corners.empty())
        return Rect::FromCenter(center, Vector2::one * (2 * radius));
    const auto [left, right] = std::ranges::minmax(corners, {}, &Vector2::x);
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &Vector2::y);
    return Rect::FromCorners({left.x, bottom.y}, {right.x, top.y});
}

bool Outline::IsConvex() const
{
    bool turnsLeft = false;
    bool turnsRight = false;
    ForEachEdge(corners, [&](Vector2 a, Vector2 b) {
        // Every corner is held against every edge. Looking only at the turn from one edge to the
        // next would pass a five-pointed star, which turns the same way throughout.
        for (const Vector2 corner : corners)
        {
            turnsLeft |= Cross(b - a, corner - a) > 0;
            turnsRight |= Cross(b - a, corner - a) < 0;
        }
    });
    return !(turnsLeft && turnsRight);
}

float Outline::SignedDistance(Vector2 point) const
{
    if (corners.empty())
        return Distance(point, center) - radius;
    float distance = std::numeric_limits<float>::max();
    ForEachEdge(corners, [&](Vector2 a, Vector2 b) {
        distance = std::min(distance, Distance(point, ClosestOnSegment(point, a, b)));
    });
    return Encloses(corners, point) ? -distance : distance;
}

std::optional<Hit> Outline::Cast(Vector2 origin, float castRadius, Vector2 direction) const
{
    if (corners.empty())
        return RayToCircle(origin, direction, center, radius + castRadius);
    // From inside, the hit is immediate whatever the direction. No one edge was met, so the normal
    // simply faces back along the movement.
    if (Encloses(corners, origin))
        return Hit{0, -direction};

    std::optional<Hit> first;
    ForEachEdge(corners, [&](Vector2 a, Vector2 b) {
        first = Nearer(first, RayToCapsule(origin, direction, a, b, castRadius));
    });
    return first;
}

// Ear clipping. An outline that crosses itself runs out of ears and is covered only in part.
std::vector<std::array<Vector2, 3>> Outline::Triangulate() const
{
    std::vector<Vector2> rest = corners;
    float doubleArea = 0;
    // The sum is twice the area, negative for clockwise corners. Those are reversed, so that below
    // a left turn means a corner that sticks out.
    ForEachEdge(rest, [&](Vector2 a, Vector2 b) { doubleArea += Cross(a, b); });
    if (doubleArea < 0)
        std::ranges::reverse(rest);

    std::vector<std::array<Vector2, 3>> triangles;
    for (std::size_t i = 0; rest.size() >= 3 && i < rest.size();)
    {
        const Vector2 a = rest[(i + rest.size() - 1) % rest.size()];
        const Vector2 b = rest[i];
        const Vector2 c = rest[(i + 1) % rest.size()];
        const auto isInTheWay = [&](Vector2 p) {
            // Corners are compared by value, so a repeat of a, b or c does not block the ear.
            // Points on its border do.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        const float turn = Cross(b - a, c - b);
        // A left turn with no other corner in its triangle is an ear. A turn of 0, a straight or
        // repeated corner, is dropped below without a triangle.
        if (turn < 0 || (turn > 0 && std::ranges::any_of(rest, isInTheWay)))
        {
            ++i;
            continue;
        }
        if (turn > 0)
            triangles.push_back({a, b, c});
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        // The cut may have made an ear of an earlier corner, so the search starts over. It ends
        // when fewer than three corners are left or a full round finds nothing to cut.
        i = 0;
    }
    return triangles;
}

}
