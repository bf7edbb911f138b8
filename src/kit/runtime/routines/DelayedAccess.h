#pragma once

#include "engine/core/Coroutine.h"
#include "kit/Kit.h"

namespace Zerith
{

// A gate that grants access at most once in an interval of the wall clock. It throttles checks, and it slices long
// work: `if (gate.GetAccess()) co_yield nextFrame;`.
class DelayedAccess
{
public:
    // When the first grant comes.
    enum class AccessMoment
    {
        // At once.
        Delayed,
        // After one interval.
        ThisMoment,
        // After a random part of one interval.
        Unsync
    };

    // `delay` is in seconds, and is rounded to milliseconds.
    explicit DelayedAccess(float delay, AccessMoment moment = AccessMoment::Delayed);

    bool GetAccess();
    // The next grant comes one interval from now.
    void ResetTimer();
    // The next request is granted.
    void Break();
    // Ends with the next grant. The gate must outlive the routine.
    Coroutine Wait();

private:
    double timeSpan;
    double nextTime = 0;

    double lastRequestTime = 0;
    int requestsAtThatTime = 0;
};

}
