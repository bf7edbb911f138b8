/*
 * Supplies the flight path and the ending for StrikeEffect. Initialize draws a random speed and
 * bend, GetNewPosition counts the remaining share of the flight down from 1 to 0, and Death runs
 * after arrival.
 */
#include "kit/utilities/effects/NodeEffect.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Waits.h"

namespace Zerith
{

void NodeEffect::Initialize()
{
    _speed = speed.Lerp(Random::Value());
    const Vector2 direction = Vector2::FromAngle(offsetAngle.Lerp(Random::Value()));
    offset = direction * offsetDistace.Lerp(Random::Value());
    StrikeEffect::Initialize();
}

void NodeEffect::Describe(Fields& fields)
{
    StrikeEffect::Describe(fields);
    fields("speed", speed);
    fields("offsetDistace", offsetDistace);
    fields("offsetAngle", offsetAngle);
}

Vector2 NodeEffect::GetNewPosition(Vector2 destination, float speedScale)
{
    time = std::max(0.f, time - Time::unscaledDeltaTime() * _speed * speedScale);
    // From (0, 0) to (10, 0) with offset (0, 4), time 0.5 gives (5, 1). At 0 the result is exactly
    // the destination, which ends the flight.
    return Lerp(destination + offset * time, startPosition, time);
}

Coroutine NodeEffect::Death()
{
    while (IsAnimating() && target)
    {
        transform().SetPosition(target->position());
        co_yield nextFrame;
    }
    if (const auto trail = object().Get<TrailRenderer>())
        co_yield WaitForSeconds(trail->time);
}

}
