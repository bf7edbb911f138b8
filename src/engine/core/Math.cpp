/*
 * Rounds floats, then converts them to int through one shared cast.
 */
#include "engine/core/Math.h"

#include <limits>

namespace Vantra
{

int TruncateToInt(float value)
{
    using Limits = std::numeric_limits<int>;
    // Clamps in double, because float would round 2147483647 up to 2147483648, beyond a 32-bit
    // int.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(float value)
{
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(float value)
{
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value)
{
    return TruncateToInt(std::ceil(value));
}

}
