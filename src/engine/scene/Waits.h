#pragma once

#include "engine/core/Coroutine.h"

#include <functional>

namespace Vantra
{

// Waits on scaled time, counted from the yield. One instance can be yielded again and again.
class WaitForSeconds : public IRoutine
{
public:
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}

    bool MoveNext() override;

private:
    float seconds;
    float end = 0;
    bool waiting = false;
};

class WaitUntil : public IRoutine
{
public:
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}

    bool MoveNext() override { return !condition(); }

private:
    std::function<bool()> condition;
};

}
