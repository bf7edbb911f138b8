#include "devtools/profiler/AreaProfiler.h"

#include "engine/core/Time.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace Zerith
{

std::string AreaProfiler::TimeUnits(double time)
{
    if (time < 0)
        return "-" + TimeUnits(-time);

    constexpr std::pair<double, const char*> units[] = {{1e3, "s."}, {1, "ms."}, {1e-3, "mcs."}, {1e-6, "ns."}};
    for (const auto& [milliseconds, name] : units)
    {
        if (time >= static_cast<float>(milliseconds))
            return fmt::format("{:.2f}{}", time / milliseconds, name);
    }
    return time == 0 ? "0" : "~0";
}

void AreaProfiler::Start()
{
    CompleteArea();
    startTime = NowInMilliseconds();
}

void AreaProfiler::CompleteArea()
{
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
    return fmt::format("{} ({} - {}) [{:.2f}%]", TimeUnits(avg), TimeUnits(min), TimeUnits(max),
                       sum * 100 / totalFrameTime);
}

double NowInMilliseconds()
{
    return Vantra::Clock::Now() * 1000;
}

}
