/*
 * Picks and shuffles positions instead of elements, so that the templates in the header can apply
 * the result to different collections.
 */
#include "kit/utilities/random/RandomPicks.h"

#include "engine/core/Random.h"

#include <numeric>

namespace Zerith
{

namespace
{

std::vector<std::size_t> AllPositions(std::size_t size)
{
    std::vector<std::size_t> positions(size);
    std::iota(positions.begin(), positions.end(), 0);
    return positions;
}

}

// Striking out random positions keeps the rest ascending. A count of 1 takes a single draw from
// ZRandom::main() instead, and a negative count leaves nothing.
std::vector<std::size_t> RandomPositions(std::size_t size, int count)
{
    auto positions = AllPositions(size);
    if (count == 1 && size > 0)
        return {GetRandom(positions)};
    while (std::ssize(positions) > std::max(count, 0))
        positions.erase(positions.begin() + Random::Range(0, static_cast<int>(positions.size())));
    return positions;
}

// Position i is swapped only with a lower one, which yields a single cycle. The generator's Range
// includes its upper bound, hence i - 1.
std::vector<std::size_t> ShuffledPositions(std::size_t size, ZRandom* random, RandomKey key)
{
    auto positions = AllPositions(size);
    for (int i = static_cast<int>(size) - 1; i > 0; --i)
        SwapInside(positions, i, random ? random->Range(0, i - 1, key) : Random::Range(0, i));
    return positions;
}

}
