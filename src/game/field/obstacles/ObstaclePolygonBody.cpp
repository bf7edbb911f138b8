/*
 * Builds the collider and the outline from the same radius or points, so that what is seen is what
 * bubbles strike. Contacts go out as a level event, and hard ones also play a bounce. Rollout
 * takes the outline and the collider away, and the next Build makes them anew.
 */
#include "game/field/obstacles/ObstaclePolygonBody.h"

#include "engine/physics/Colliders.h"
#include "game/field/lines/Line.h"
#include "game/level/session/LevelEvents.h"
#include "kit/runtime/physics/Collision2DEvent.h"
#include "kit/ui/behaviours/ContentAnimator.h"
#include "kit/ui/behaviours/ContentSound.h"

namespace Hexpop
{

namespace
{

constexpr int circlePoints = 40;
// Slower contacts, such as a structure leaning on the obstacle, pass without a sound. In units a second.
constexpr float minBounceSpeed = 3;

}

void ObstaclePolygonBody::Build(float radius)
{
    object().GetOrAdd<CircleCollider>()->SetRadius(radius);
    std::vector<Vector2> points;
    // Steps of 360 / 40 = 9 degrees, so point 10 lies at 90. The last is at 351, and the line's
    // loop closes the gap.
    for (int i = 0; i < circlePoints; ++i)
        points.push_back(Vector2::FromAngle(360.f * static_cast<float>(i) / circlePoints) * radius);
    DrawOutline(points);
}

void ObstaclePolygonBody::Build(const std::vector<Vector2>& points)
{
    object().GetOrAdd<PolygonCollider>()->SetPoints(points);
    DrawOutline(points);
}

void ObstaclePolygonBody::Initialize()
{
    SpaceMonitorObject::Initialize();
    if (const auto relay = object().Get<Collision2DEvent>())
        relay->onEnter.Add(this, &ObstaclePolygonBody::OnCollision2DEnter);
}

void ObstaclePolygonBody::Rollout()
{
    DrawOutline({});
    // The next Build may be of the other kind, and its GetOrAdd would leave this collider in place
    // beside the new one.
    if (const auto built = collider())
        built->DestroyNow();
    if (const auto relay = object().Get<Collision2DEvent>())
        relay->Rollout();
    if (const auto animator = object().Get<ContentAnimator>())
        animator->RewindEnd("Bounce");
}

void ObstaclePolygonBody::DrawOutline(const std::vector<Vector2>& points) const
{
    Line* const line = object().Peek<Line>();
    if (!line)
        return;
    line->Clear();
    line->SetLoop(true);
    for (const Vector2 point : points)
        line->AddPoint(point);
    line->Refresh();
}

void ObstaclePolygonBody::OnCollision2DEnter(const Collision& contact)
{
    if (const auto events = context->GetArgument<LevelEvents>())
        events->onObstacleCollision(*this, contact);

    // The event above goes out for slow contacts too. At speed 2 there is no bounce; at exactly 3
    // there is.
    if (contact.relativeVelocity.magnitude() < minBounceSpeed)
        return;
    if (const auto animator = object().Get<ContentAnimator>())
        animator->Play("Bounce");
    if (const auto sound = object().Get<ContentSound>())
        sound->Play("Bounce");
}

}
