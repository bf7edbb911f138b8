/*
 * Takes the time at construction, collects checkpoints through Flash, and builds the report in the
 * destructor, which passes it to the callback or the log.
 */
#include "kit/runtime/time/ExecutionTimer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Zerith
{

ExecutionTimer::ExecutionTimer(std::string title, std::function<void(std::string)> onDispose)
    : start(Clock::Now()), title(std::move(title)), onDispose(std::move(onDispose))
{
}

ExecutionTimer::~ExecutionTimer()
{
    // An exception that left a destructor would end the program, so failures of the callback or
    // the log are caught here.
    Guarded([this] {
        if (onDispose)
            onDispose(BuildReport());
        else
            Log::Write(LogType::Info, BuildReport());
    });
}

void ExecutionTimer::Flash(std::string name)
{
    // The number counts named checkpoints too: an unnamed one after two others becomes
    // "Checkpoint2".
    if (name.empty())
        name = fmt::format("Checkpoint{}", checkpoints.size());
    checkpoints.push_back({ElapsedMilliseconds(), std::move(name)});
}

// Picks the largest unit that gives at least 1: 1500 becomes "1.50s." and 0.5 becomes
// "500.00mcs.". A nonzero value too small for nanoseconds gives "~0", and a negative one is
// formatted by its magnitude after a minus.
std::string ExecutionTimer::TimeUnits(double milliseconds)
{
    if (milliseconds < 0)
        return "-" + TimeUnits(-milliseconds);
    if (milliseconds >= 1e3)
        return fmt::format("{:.2f}s.", milliseconds / 1e3);
    if (milliseconds >= 1)
        return fmt::format("{:.2f}ms.", milliseconds);
    if (milliseconds >= 1e-3f)
        return fmt::format("{:.2f}mcs.", milliseconds * 1e3);
    if (milliseconds >= 1e-6f)
        return fmt::format("{:.2f}ns.", milliseconds * 1e6);
    return milliseconds != 0 ? "~0" : "0";
}

double ExecutionTimer::ElapsedMilliseconds() const
{
    return (Clock::Now() - start) * 1e3;
}

std::string ExecutionTimer::BuildReport() const
{
    const std::string total = TimeUnits(ElapsedMilliseconds());
    if (checkpoints.empty())
        return fmt::format("{}: {}", title, total);

    std::string report = fmt::format("{}:\nTotal: {}", title, total);
    double previous = 0;
    // Checkpoints hold times from the start, but the report shows the step from the one before: 10
    // and 25 ms print as 10.00ms. and 15.00ms. The total also includes the time after the last
    // checkpoint.
    for (const auto& [time, name] : checkpoints)
    {
        report += fmt::format("\n{}: {}", name, TimeUnits(time - previous));
        previous = time;
    }
    return report;
}

}
