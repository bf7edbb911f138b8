#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Time.h"
#include "kit/Kit.h"

#include <functional>
#include <optional>

namespace Zerith
{

// Waits until the predicate has held without a break for more than `delay` seconds of game time.
class WaitWithDelay : public IRoutine
{
public:
    WaitWithDelay(std::function<bool()> predicate, float delay) : predicate(std::move(predicate)), delay(delay) {}

    bool keepWaiting()
    {
        if (!predicate())
            lastTrue.reset();
        else if (!lastTrue)
            lastTrue = Time::time();
        return !lastTrue || Time::time() <= *lastTrue + delay;
    }

    bool MoveNext() override { return keepWaiting(); }

private:
    std::function<bool()> predicate;
    float delay;
    std::optional<float> lastTrue;
};

}
