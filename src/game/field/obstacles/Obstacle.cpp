/*
 * Slides a trimmed obstacle outwards, on the side of the field where it stands, at growing speed
 * for a second, and then kills it.
 */
#include "game/field/obstacles/Obstacle.h"

#include "engine/core/Time.h"
#include "kit/runtime/spaces/Space.h"

#include <utility>

namespace Hexpop
{

namespace
{

constexpr float slideSeconds = 1;
// In units a second, each second.
constexpr float slideAcceleration = 7;

}

void Obstacle::Trim()
{
    // The exchange lets a second call pass without starting another slide.
    if (!std::exchange(trimmed, true))
        space->coroutine.Run(Trimming());
}

Coroutine Obstacle::Trimming()
{
    const Vector2 outwards = Vector2::right * Sign(position().x);
    for (float time = 0; time < slideSeconds; time += Time::deltaTime())
    {
        SetPosition(position() + outwards * (slideAcceleration * time * Time::deltaTime()));
        co_yield nextFrame;
    }
    Kill();
}

}
