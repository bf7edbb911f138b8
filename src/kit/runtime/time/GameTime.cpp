/*
 * Advances a game clock once a frame from a global coroutine, which multiplies the engine's delta
 * by the clock's own scale: 0.02 s at scale 0.5 adds 0.01.
 */
#include "kit/runtime/time/GameTime.h"

#include "engine/core/Time.h"
#include "kit/runtime/routines/GlobalCoroutine.h"

namespace Zerith::GameTime
{

namespace
{

struct State
{
    // Summed as a double, so that small deltas are not lost as the total grows.
    double absoluteTime = 0;
    float deltaTime = 0;
    float scale = 1;
};

constinit State state;

Coroutine UpdateTime()
{
    while (true)
    {
        state.deltaTime = Time::deltaTime() * state.scale;
        state.absoluteTime += state.deltaTime;
        co_yield nextFrame;
    }
}

}

void Initialize()
{
    GlobalCoroutine::Run(UpdateTime());
}

float AbsoluteTime()
{
    return static_cast<float>(state.absoluteTime);
}

void SetTime(float absoluteTime)
{
    // DeltaTime does not reflect this jump.
    state.absoluteTime = absoluteTime;
}

void Break()
{
    SetTime(0);
}

float DeltaTime()
{
    return state.deltaTime;
}

float scale()
{
    return state.scale;
}

void SetScale(float value)
{
    // Takes effect at the coroutine's next step; the current DeltaTime stays as it was.
    state.scale = value;
}

}
