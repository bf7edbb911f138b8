#include "bench/Gauges.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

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
        if (line.starts_with(key))
            return std::stod(line.substr(key.size())) / 1024;
    }
    throw std::runtime_error("The system does not tell " + key);
}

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
    return values.at(values.size() / 2);
}

}
