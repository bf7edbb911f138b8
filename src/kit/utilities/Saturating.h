#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Zerith
{

// Stops at the ends of the range, where plain addition would overflow.
constexpr int SaturatingAdd(int a, int b)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}
