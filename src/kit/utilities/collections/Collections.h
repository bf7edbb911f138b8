#pragma once

#include "kit/Kit.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <vector>

// What <algorithm> does not say in one line. Where an element is asked for and there is none, the result is a
// value-initialised one: zero, an empty text, a null pointer. Random picks and shuffles are in RandomPicks.h.
namespace Zerith
{

template <class Range>
using ElementOf = std::ranges::range_value_t<Range>;

// Each kind of pointer gives its own kind, which is null when the target is not a T.
template <class T, class From>
T* CastPointer(From* pointer)
{
    return dynamic_cast<T*>(pointer);
}

template <class T, class From>
std::shared_ptr<T> CastPointer(const std::shared_ptr<From>& pointer)
{
    return std::dynamic_pointer_cast<T>(pointer);
}

template <class T, class From>
Ref<T> CastPointer(const Ref<From>& pointer)
{
    return pointer.template As<T>();
}

template <std::ranges::input_range Range, class Filter>
std::vector<ElementOf<Range>> Where(Range&& range, Filter filter)
{
    std::vector<ElementOf<Range>> kept;
    std::ranges::copy_if(range, std::back_inserter(kept), filter);
    return kept;
}

template <std::ranges::input_range Range>
std::vector<ElementOf<Range>> ToList(Range&& range)
{
    std::vector<ElementOf<Range>> list;
    std::ranges::copy(range, std::back_inserter(list));
    return list;
}

// The elements of all the collections, one collection after another.
template <class First, class... Rest>
std::vector<ElementOf<First>> ForEachCollection(const First& first, const Rest&... rest)
{
    auto all = ToList(first);
    (std::ranges::copy(rest, std::back_inserter(all)), ...);
    return all;
}

// Walks a copy, so the action may add to the collection or remove from it.
template <class Range, class Action>
void ForEach(const Range& range, Action action)
{
    std::ranges::for_each(ToList(range), action);
}

// One whole walk for each action.
template <class Range, class... Actions>
void ForEachConsistently(const Range& range, Actions... actions)
{
    (ForEach(range, actions), ...);
}

// Every two elements once, the earlier one first.
template <class List, class Action>
void ForEachPair(const List& list, Action action)
{
    for (std::size_t i = 0; i + 1 < std::size(list); ++i)
    {
        for (std::size_t j = i + 1; j < std::size(list); ++j)
            action(list[i], list[j]);
    }
}

// A copy of the elements, each of which has been through the action.
template <class Range, class Action>
std::vector<ElementOf<Range>> Initialize(const Range& range, Action action)
{
    auto list = ToList(range);
    std::ranges::for_each(list, action);
    return list;
}

template <std::ranges::sized_range Range>
    requires(!requires { typename Range::mapped_type; })
ElementOf<Range> Get(const Range& range, int index)
{
    return index >= 0 && index < std::ranges::ssize(range) ? *std::next(std::begin(range), index) : ElementOf<Range>{};
}

// -1 when the value is not there.
template <class Range, class Value>
int IndexOf(const Range& range, const Value& value)
{
    const auto found = std::find(std::begin(range), std::end(range), value);
    return found == std::end(range) ? -1 : static_cast<int>(std::distance(std::begin(range), found));
}

template <class Range, class Value>
bool Contains(const Range& range, const Value& value)
{
    return IndexOf(range, value) >= 0;
}

template <class Range, class Filter>
int Count(const Range& range, Filter filter)
{
    return static_cast<int>(std::ranges::count_if(range, filter));
}

template <class Range, class Filter>
ElementOf<Range> FirstOrDefault(const Range& range, Filter filter)
{
    const auto found = std::ranges::find_if(range, filter);
    return found == std::ranges::end(range) ? ElementOf<Range>{} : *found;
}

template <class Range>
std::vector<ElementOf<Range>> NotNull(const Range& range)
{
    return Where(range, [](const auto& element) { return static_cast<bool>(element); });
}

// The first element that is a T.
template <class T, class Range>
auto CastOne(const Range& range)
{
    for (const auto& element : range)
    {
        if (auto cast = CastPointer<T>(element))
            return cast;
    }
    return CastPointer<T>(ElementOf<Range>{});
}

template <class T, class Range>
auto CastIfPossible(const Range& range)
{
    std::vector<decltype(CastOne<T>(range))> matches;
    for (const auto& element : range)
    {
        if (auto cast = CastPointer<T>(element))
            matches.push_back(std::move(cast));
    }
    return matches;
}

template <class T, class Range>
bool ContainsType(const Range& range)
{
    return static_cast<bool>(CastOne<T>(range));
}

// Every element whose key no other key beats, in order. Each key is computed once.
template <class Range, class Key, class Beats>
std::vector<ElementOf<Range>> GetAllBest(const Range& range, Key key, Beats beats)
{
    std::vector<ElementOf<Range>> best;
    std::decay_t<std::invoke_result_t<Key&, const ElementOf<Range>&>> bestKey{};
    for (const auto& element : range)
    {
        auto elementKey = std::invoke(key, element);
        if (best.empty() || beats(elementKey, bestKey))
        {
            best.assign(1, element);
            bestKey = std::move(elementKey);
        }
        else if (!beats(bestKey, elementKey))
            best.push_back(element);
    }
    return best;
}

template <class Range, class Key = std::identity>
std::vector<ElementOf<Range>> GetAllMax(const Range& range, Key key = {})
{
    return GetAllBest(range, key, std::greater());
}

template <class Range, class Key = std::identity>
std::vector<ElementOf<Range>> GetAllMin(const Range& range, Key key = {})
{
    return GetAllBest(range, key, std::less());
}

// The first of equals wins.
template <class Range, class Key = std::identity>
ElementOf<Range> GetMax(const Range& range, Key key = {})
{
    return Get(GetAllMax(range, key), 0);
}

template <class Range, class Key = std::identity>
ElementOf<Range> GetMin(const Range& range, Key key = {})
{
    return Get(GetAllMin(range, key), 0);
}

template <class Range, class Adder = std::plus<>>
ElementOf<Range> Sum(const Range& range, Adder adder = {})
{
    auto element = std::begin(range);
    if (element == std::end(range))
        return {};
    ElementOf<Range> sum = *element;
    while (++element != std::end(range))
        sum = adder(sum, *element);
    return sum;
}

// The filter that lets everything through.
struct AnyElement
{
    bool operator()(const auto&) const { return true; }
};

// Takes out the first element that passes the filter.
template <class Container, class Filter = AnyElement>
ElementOf<Container> Grab(Container& container, Filter filter = {})
{
    const auto found = std::ranges::find_if(container, filter);
    if (found == container.end())
        return {};
    ElementOf<Container> element = std::move(*found);
    container.erase(found);
    return element;
}

// Only the first occurrence.
template <class List>
void Replace(List& list, const ElementOf<List>& oldValue, ElementOf<List> replacement)
{
    if (const auto found = std::find(list.begin(), list.end(), oldValue); found != list.end())
        *found = std::move(replacement);
}

// Both throw std::out_of_range.
template <class List>
void SwapInside(List& list, int from, int to)
{
    std::swap(list.at(from), list.at(to));
}

template <class Range>
std::vector<ElementOf<Range>> Swap(const Range& range, int from, int to)
{
    auto list = ToList(range);
    SwapInside(list, from, to);
    return list;
}

// Both are stable.
template <class List, class Key>
void Sort(List& list, Key key)
{
    std::ranges::stable_sort(list, std::less(), key);
}

template <class List, class Key>
void SortDescending(List& list, Key key)
{
    std::ranges::stable_sort(list, std::greater(), key);
}

}
