/*
 * Reads processor time, age and memory from Linux, and counts instructions through callgrind's
 * client requests. Setting the process-wide counter once switches the costs and their unit from
 * milliseconds to instructions. Each count is then taken by zeroing callgrind's figures,
 * collecting around the work alone, and reading the dump back.
 */
#include "bench/Gauges.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <valgrind/callgrind.h>

namespace Hexpop::Bench
{

namespace
{

double Milliseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double StatusMegabytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
    {
        // The kernel gives kilobytes, so "VmRSS: 20480 kB" comes out as 20. The conversion skips
        // the blanks before the number and stops at the unit.
        if (line.starts_with(key))
            return std::stod(line.substr(key.size())) / 1024;
    }
    throw std::runtime_error("The system does not tell " + key);
}

struct InstructionCounter
{
    std::string dumpFile;
    int dumps = 0;
};

std::optional<InstructionCounter>& Counter()
{
    static std::optional<InstructionCounter> counter;
    return counter;
}

}

void CountInstructions(std::string dumpFile)
{
    // Outside valgrind the client requests do nothing, and no dump would ever appear.
    if (!RUNNING_ON_VALGRIND)
        throw std::runtime_error("Instructions can only be counted under callgrind");
    Counter() = InstructionCounter{.dumpFile = std::move(dumpFile)};
}

bool CountsInstructions()
{
    return Counter().has_value();
}

double InstructionsOf(const std::function<void()>& work)
{
    InstructionCounter& counter = Counter().value();
    // Collection is off at the start, so the first toggle turns it on and the second off again.
    // Zeroing keeps earlier work out of this dump.
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    work();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS;

    // The dump is written before the request returns. Its header sums it up.
    const std::string file = counter.dumpFile + "." + std::to_string(++counter.dumps);
    std::ifstream dump(file);
    constexpr std::string_view key = "summary:";
    for (std::string line; std::getline(dump, line);)
    {
        if (line.starts_with(key))
        {
            dump.close();
            std::filesystem::remove(file);
            // A total of 2500000 is returned as 2.5.
            return std::stod(line.substr(key.size())) / 1e6;
        }
    }
    throw std::runtime_error("Callgrind wrote no summary to " + file);
}

std::string_view CostUnit()
{
    return CountsInstructions() ? "M instructions" : "ms";
}

double ThreadMilliseconds()
{
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessMilliseconds()
{
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double AgeMilliseconds()
{
    // Counted from the end of the program's name, which may hold spaces.
    constexpr int startTicksField = 20;
    std::string text;
    std::getline(std::ifstream("/proc/self/stat"), text);
    // The first word after the bracket is the line's third field, so twenty reads leave the
    // twenty-second in `text`: the start time in clock ticks since boot. At 100 ticks a second,
    // tick 5000 is 50000 ms.
    std::istringstream fields(text.substr(text.rfind(')') + 1));
    for (int field = 0; field < startTicksField; ++field)
        fields >> text;
    return Milliseconds(CLOCK_BOOTTIME) - std::stod(text) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ResidentMegabytes()
{
    return StatusMegabytes("VmRSS:");
}

double PeakMegabytes()
{
    return StatusMegabytes("VmHWM:");
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    // Four values give the one at index 2, the third in order. An empty list throws.
    return values.at(values.size() / 2);
}

}
