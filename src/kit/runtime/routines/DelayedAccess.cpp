/*
 * Grants a request once the clock has reached `nextTime`, then sets that one interval ahead of the
 * moment of the grant, so missed intervals are not made up for.
 */
#include "kit/runtime/routines/DelayedAccess.h"

#include "engine/core/Time.h"
#include "kit/utilities/random/ZRandom.h"

#include <cmath>
#include <utility>

namespace Zerith
{

namespace
{

// The virtual clock stands still within a frame, so there a time budget is counted in requests.
constexpr int requestsPerVirtualBudget = 1000;

double RoundToMilliseconds(double seconds)
{
    // A delay of 0.0167 becomes 0.017, and one of 0.0004 becomes 0, with which every request is
    // granted.
    return std::nearbyint(seconds * 1000) / 1000;
}

}

DelayedAccess::DelayedAccess(float delay, AccessMoment moment) : timeSpan(RoundToMilliseconds(delay))
{
    if (moment == AccessMoment::ThisMoment)
        ResetTimer();
    else if (moment == AccessMoment::Unsync)
        nextTime = Clock::Now() + RoundToMilliseconds(delay * ZRandom::main().Value());
}

bool DelayedAccess::GetAccess()
{
    const double now = Clock::Now();
    // Counts the repeats at one clock reading. The first request there gives 0, so under the
    // virtual clock the 1001st gives 1000 and is granted although no time has passed.
    requestsAtThatTime = std::exchange(lastRequestTime, now) == now ? requestsAtThatTime + 1 : 0;
    const bool budgetSpent = Clock::IsVirtual() && requestsAtThatTime >= requestsPerVirtualBudget;
    if (now < nextTime && !budgetSpent)
        return false;
    ResetTimer();
    return true;
}

void DelayedAccess::ResetTimer()
{
    nextTime = Clock::Now() + timeSpan;
    requestsAtThatTime = 0;
}

void DelayedAccess::Break()
{
    nextTime = 0;
}

Coroutine DelayedAccess::Wait()
{
    while (!GetAccess())
        co_yield nextFrame;
}

}
