/*
 * Serves every draw from one process-wide generator, with a mutex held for each step; Value and
 * both Ranges get their randomness from Bits.
 */
#include "engine/core/Random.h"

#include "engine/core/Math.h"
#include "engine/core/ProcessWide.h"

#include <mutex>
#include <random>

namespace Vantra::Random
{

namespace
{

struct Source
{
    std::mutex mutex;
    std::mt19937_64 generator{std::random_device{}()};
};

}

void Seed(std::uint64_t seed)
{
    auto& source = ProcessWide<Source>();
    const std::scoped_lock lock(source.mutex);
    source.generator.seed(seed);
}

std::uint64_t Bits()
{
    auto& source = ProcessWide<Source>();
    const std::scoped_lock lock(source.mutex);
    return source.generator();
}

float Value()
{
    constexpr int mantissaBits = 24;
    // A float holds 24 bits exactly, so the largest result is 16777215/16777216 and never rounds
    // to 1.
    return static_cast<float>(Bits() >> (64 - mantissaBits)) / (1 << mantissaBits);
}

float Range(float min, float max)
{
    return Lerp(min, max, Value());
}

int Range(int min, int max)
{
    if (max <= min)
        return min;
    // The 64-bit subtraction cannot overflow, even from the lowest int to the highest.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

}
