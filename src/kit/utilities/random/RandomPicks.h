#pragma once

#include "kit/utilities/collections/Collections.h"
#include "kit/utilities/random/ZRandom.h"

namespace Zerith
{

// A value-initialised element, without a draw, for an empty collection.
template <class Range>
ElementOf<Range> GetRandom(const Range& range, ZRandom& random = ZRandom::main(), RandomKey key = {})
{
    return random.ValueRange(key, ToList(range));
}

// Takes out one of the elements that pass the filter.
template <class Container, class Filter = AnyElement>
ElementOf<Container> GrabRandom(Container& container, ZRandom& random = ZRandom::main(), RandomKey key = {},
                                Filter filter = {})
{
    const auto candidates = Where(container, filter);
    if (candidates.empty())
        return {};
    return Grab(container,
                [picked = GetRandom(candidates, random, key)](const auto& element) { return element == picked; });
}

// `count` different positions below `size`, or all of them, in ascending order.
std::vector<std::size_t> RandomPositions(std::size_t size, int count);
// The positions below `size` in one random cycle. Without a generator the engine's random source draws.
std::vector<std::size_t> ShuffledPositions(std::size_t size, ZRandom* random, RandomKey key);

template <class Result, class Range>
Result ElementsAt(const Range& range, const std::vector<std::size_t>& positions)
{
    const auto elements = ToList(range);
    Result result;
    for (const std::size_t position : positions)
        result.insert(result.end(), elements[position]);
    return result;
}

// Several different elements, in the collection's own order.
template <class Range>
std::vector<ElementOf<Range>> GetRandom(const Range& range, int count)
{
    return ElementsAt<std::vector<ElementOf<Range>>>(range, RandomPositions(std::ranges::distance(range), count));
}

// A dictionary gives a dictionary, anything else a vector.
template <class Range>
using Shuffled = std::conditional_t<requires { typename Range::mapped_type; }, Range, std::vector<ElementOf<Range>>>;

// A shuffled copy in which no element keeps its place.
template <class Range>
[[nodiscard]] Shuffled<Range> Unsort(const Range& range)
{
    return ElementsAt<Shuffled<Range>>(range, ShuffledPositions(std::size(range), nullptr, {}));
}

template <class Range>
[[nodiscard]] Shuffled<Range> Unsort(const Range& range, ZRandom& random, RandomKey key = {})
{
    return ElementsAt<Shuffled<Range>>(range, ShuffledPositions(std::size(range), &random, key));
}

}
