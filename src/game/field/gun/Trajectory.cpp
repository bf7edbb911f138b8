/*
 * Follows a shot by sweeping a circle of its size from one surface to the next, and measures the
 * paths that come out. Each pass casts from the last point of the trace, adds the point where the
 * circle would touch, and mirrors the direction there for the next pass. The two helpers below
 * walk the finished points in order.
 */
#include "game/field/gun/Trajectory.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/field/bubbles/Bubble.h"
#include "game/level/stage/LevelEdges.h"

#include <algorithm>

namespace Hexpop
{

namespace
{

constexpr float stubLength = 2;

// Takes the first hit that counts, so it relies on the cast listing hits from near to far. The
// circle still touches the object it has just bounced off, which is passed as `left` so that it
// cannot stop the shot where it stands.
std::optional<CastHit> FirstHit(Vector2 origin, float radius, Vector2 direction, float reach, const SceneObject* left)
{
    const auto hits = Physics::CircleCast(origin, radius, direction, reach);
    const auto first = std::ranges::find_if(hits, [left](const CastHit& hit) {
        const SceneObject& object = hit.collider->object();
        return !hit.collider->isTrigger() && &object != left && object.tag != ignoreGunRaysTag;
    });
    return first == hits.end() ? std::nullopt : std::optional(*first);
}

}

std::vector<Vector2> PredictTrajectory(Bubble& shot, const TrajectoryQuery& query)
{
    const float radius = shot.bubbleBody ? shot.bubbleBody->radius() : 0;
    std::vector<Vector2> trace{query.origin};
    Vector2 direction = query.direction;
    const SceneObject* surface = nullptr;
    // Of the surface the segment starts on; a stub that meets nothing stands off it as a hit would.
    Vector2 surfaceNormal;

    // The pass with 0 left draws the stub, so 2 reflections allow up to three passes.
    for (int reflectionsLeft = query.reflections; reflectionsLeft >= 0; --reflectionsLeft)
    {
        const Vector2 start = trace.back();
        const auto hit = FirstHit(start, radius, direction, query.reach, surface);
        const Vector2 end =
            hit ? start + direction * hit->distance : start + direction * stubLength + surfaceNormal * radius;
        if (!hit || reflectionsLeft == 0)
        {
            // A hit nearer than the stub's length shortens the stub to that hit.
            trace.push_back(MoveTowards(start, end, stubLength));
            break;
        }

        trace.push_back(end);
        direction = Reflect(direction, hit->normal);
        surfaceNormal = hit->normal;
        surface = &hit->collider->object();
        if (surface->name == LevelEdges::bottomEdgeName)
            break;
        if (const auto bubble = BubbleBody::BubbleOf(*surface))
        {
            // Collide is asked only if the path may go on from bubbles. When it does go on, the
            // count is set to 1 and the loop's decrement makes it 0, so the next pass is the last.
            if (!query.reflectFromBubbles || BubbleCollision::Collide(BubbleCollisionType::BulletHit, shot, *bubble) !=
                                                 BubbleCollisionReaction::None)
                break;
            // Only the stub follows a bounce off a bubble.
            reflectionsLeft = 1;
        }
    }
    return trace;
}

float GetTraceLength(std::span<const Vector2> trace)
{
    float length = 0;
    for (std::size_t i = 1; i < trace.size(); ++i)
        length += Distance(trace[i - 1], trace[i]);
    return length;
}

// On stretches of 3 and 4, a distance of 5 uses up the first 3 and lands 2 into the second.
Vector2 GetTracePoint(std::span<const Vector2> trace, float distance)
{
    for (std::size_t i = 1; i < trace.size(); ++i)
    {
        const float stretch = Distance(trace[i - 1], trace[i]);
        if (distance < stretch)
            return MoveTowards(trace[i - 1], trace[i], distance);
        distance -= stretch;
    }
    return trace.back();
}

}
