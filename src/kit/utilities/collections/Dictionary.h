#pragma once

#include "kit/Kit.h"

#include <tsl/ordered_map.h>

#include <iterator>

namespace Zerith
{

// A map that is walked in the order in which its keys were first added. Write through an iterator with `value()`.
template <class Key, class Value, class Hash = std::hash<Key>>
using Dictionary = tsl::ordered_map<Key, Value, Hash>;

// A value-initialised one when the key is absent.
template <class Map>
typename Map::mapped_type Get(const Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

// The key of the first pair that holds the value.
template <class Map>
typename Map::key_type GetKey(const Map& map, const typename Map::mapped_type& value)
{
    for (const auto& [key, stored] : map)
    {
        if (stored == value)
            return key;
    }
    return {};
}

// A copy without the pairs that meet the condition.
template <class Map, class Condition>
[[nodiscard]] Map RemoveAll(const Map& map, Condition condition)
{
    Map kept;
    for (const auto& pair : map)
    {
        if (!condition(pair))
            kept.insert(pair);
    }
    return kept;
}

// A key that is already there keeps its place and takes the new value.
template <class Map, class Pairs>
void AddPairs(Map& destination, const Pairs& source)
{
    for (const auto& [key, value] : source)
        destination.insert_or_assign(key, value);
}

template <class Pairs, class Pair = std::ranges::range_value_t<Pairs>>
auto ToDictionary(const Pairs& pairs)
{
    Dictionary<std::remove_const_t<typename Pair::first_type>, typename Pair::second_type> dictionary;
    AddPairs(dictionary, pairs);
    return dictionary;
}

}
