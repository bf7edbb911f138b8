#pragma once

#include <limits>
#include <optional>
#include <string>

namespace Zerith
{

// The time that one area of code takes in a frame, and its statistics over several. All times are in milliseconds.
class AreaProfiler
{
public:
    // In the unit that suits its size, such as "2.00ms." or "500.00mcs.".
    static std::string TimeUnits(double time);

    // Closes an open measurement first. The measurements of one frame add up.
    void Start();
    void CompleteArea();

    // Counts the frame's time into the statistics.
    void Frame();
    void Clear() { *this = {}; }
    // "average (minimum - maximum) [share of totalFrameTime]".
    std::string GetReport(double totalFrameTime) const;

private:
    // Of the current frame so far.
    double memory = 0;
    double sum = 0;
    double min = std::numeric_limits<double>::max();
    double max = 0;
    int frames = 0;
    std::optional<double> startTime;
};

// The wall clock.
double NowInMilliseconds();

}
