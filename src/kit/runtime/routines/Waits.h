#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Time.h"
#include "kit/Kit.h"

#include <algorithm>

namespace Zerith
{

// Waits on scaled time, counted from the moment it is made.
class Wait : public IRoutine
{
public:
    explicit Wait(float duration) : end(Time::time() + duration) {}

    bool MoveNext() override { return Time::time() < end; }

private:
    float end;
};

// Waits on scaled time, counting only the frames in which it is stepped.
class WaitRel : public IRoutine
{
public:
    explicit WaitRel(float duration) : time(std::max(duration, 0.f)) {}

    bool MoveNext() override { return (time -= Time::deltaTime()) >= 0; }

private:
    float time;
};

// Ends in its `count`th step. The first is taken where it is yielded.
class SkipFrames : public IRoutine
{
public:
    explicit SkipFrames(int count) : count(count) {}

    bool MoveNext() override { return count > 0 && --count > 0; }

private:
    int count;
};

}
