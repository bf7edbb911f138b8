#pragma once

#include <concepts>
#include <functional>
#include <string>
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

// From then on, `CostOf` counts the instructions that the calling thread carries out, as callgrind sees them, in
// millions. Each count is a dump of callgrind's figures, numbered from 1 after `dumpFile`. Callgrind must have been
// started with collection off.
void CountInstructions(std::string dumpFile);
bool CountsInstructions();
double InstructionsOf(const std::function<void()>& work);
// "ms" or "M instructions".
std::string_view CostUnit();

// Milliseconds of the thread's processor time, or millions of instructions.
template <std::invocable Work>
double CostOf(Work work)
{
    if (CountsInstructions())
        return InstructionsOf(work);
    const double start = ThreadMilliseconds();
    work();
    return ThreadMilliseconds() - start;
}

// The upper one of an even number.
double Median(std::vector<double> values);

}
