/*
 * Adds up the spans between Start and CompleteArea, and Frame moves that total into the sum,
 * minimum and maximum that GetReport prints.
 */
#include "devtools/profiler/AreaProfiler.h"

#include "engine/core/Time.h"
#include "kit/runtime/time/ExecutionTimer.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace Zerith
{

std::string AreaProfiler::TimeUnits(double time)
{
    return ExecutionTimer::TimeUnits(time);
}

void AreaProfiler::Start()
{
    CompleteArea();
    startTime = NowInMilliseconds();
}

void AreaProfiler::CompleteArea()
{
    // Emptying `startTime` lets a second call add nothing, so Start can call this without checking
    // for an open measurement.
    if (const auto start = std::exchange(startTime, std::nullopt))
        memory += NowInMilliseconds() - *start;
}

void AreaProfiler::Frame()
{
    const double time = std::exchange(memory, 0);
    ++frames;
    sum += time;
    min = std::min(min, time);
    max = std::max(max, time);
}

std::string AreaProfiler::GetReport(double totalFrameTime) const
{
    if (frames == 0)
        return "NaN";
    const double avg = sum / frames;
    // The share is the summed time against the whole period: 50 ms out of 1000 prints as 5.00%.
    return fmt::format("{} ({} - {}) [{:.2f}%]", TimeUnits(avg), TimeUnits(min), TimeUnits(max),
                       sum * 100 / totalFrameTime);
}

double NowInMilliseconds()
{
    return Vantra::Clock::Now() * 1000;
}

}
