#pragma once

#include <concepts>
#include <vector>

namespace Hexpop::Bench
{

// Processor time, which does not run while another program has the core.
double ThreadMilliseconds();
double ProcessMilliseconds();
// Wall-clock time since the process was started, the loading of its libraries included. Good to 10 ms.
double AgeMilliseconds();

double ResidentMegabytes();
double PeakMegabytes();

template <std::invocable Work>
double MillisecondsOf(Work work)
{
    const double start = ThreadMilliseconds();
    work();
    return ThreadMilliseconds() - start;
}

// The upper one of an even number.
double Median(std::vector<double> values);

}
