/*
 * Answers circle queries in two passes: World::CollidersNear gathers candidates from a box around
 * the circle's path, then each candidate's exact outline decides. Hits are sorted by distance with
 * a stable sort, so equals stay in the order in which the world listed them.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/World.h"

#include <algorithm>

namespace Vantra::Physics
{

namespace
{

Rect SweptBounds(Vector2 from, Vector2 to, float radius)
{
    return Rect::FromCorners({std::min(from.x, to.x) - radius, std::min(from.y, to.y) - radius},
                             {std::max(from.x, to.x) + radius, std::max(from.y, to.y) + radius});
}

}

void Advance(float seconds)
{
    World::Get().Advance(seconds);
}

std::vector<CastHit> CircleCast(Vector2 origin, float radius, Vector2 direction, float distance)
{
    // Outline::Cast measures along a unit vector; any other length would falsify the distances.
    direction = direction.normalized();
    std::vector<CastHit> hits;
    for (Collider* collider : World::Get().CollidersNear(SweptBounds(origin, origin + direction * distance, radius)))
    {
        const auto hit = collider->WorldOutline().Cast(origin, radius, direction);
        if (hit && hit->distance <= distance)
        {
            // From the circle's centre at the touch, one radius against the normal. A circle of
            // radius 1 going from (0, 0) along (1, 0) to a wall at x = 5 stops at (4, 0) with the
            // normal (-1, 0), which gives (5, 0).
            const Vector2 point = origin + direction * hit->distance - hit->normal * radius;
            hits.push_back({collider, hit->distance, point, hit->normal});
        }
    }
    std::ranges::stable_sort(hits, {}, &CastHit::distance);
    return hits;
}

std::vector<Ref<Collider>> OverlapCircle(Vector2 center, float radius, bool dynamicOnly)
{
    struct Overlap
    {
        float distance;
        Collider* collider;
    };
    std::vector<Overlap> overlaps;
    for (Collider* collider : World::Get().CollidersNear(SweptBounds(center, center, radius), dynamicOnly))
    {
        const float distance = collider->WorldOutline().SignedDistance(center);
        // The distance is negative inside an outline, so colliders that hold the centre always
        // pass, and the deepest come first.
        if (distance <= radius)
            overlaps.push_back({distance, collider});
    }
    std::ranges::stable_sort(overlaps, {}, &Overlap::distance);

    std::vector<Ref<Collider>> colliders;
    colliders.reserve(overlaps.size());
    for (const Overlap& overlap : overlaps)
        colliders.emplace_back(overlap.collider);
    return colliders;
}

}
