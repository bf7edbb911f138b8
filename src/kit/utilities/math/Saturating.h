#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Zerith
{

// These stop at the ends of the range, where plain arithmetic would overflow.
constexpr int Saturated(std::int64_t value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int a, int b)
{
    return Saturated(std::int64_t{a} + b);
}

constexpr int SaturatingMultiply(int a, int b)
{
    return Saturated(std::int64_t{a} * b);
}

}
