#pragma once

#include "engine/scene/Fields.h"
#include "kit/Kit.h"

#include <string>
#include <string_view>

namespace Zerith
{

// Both ends are included, and may be in either order. A for loop walks it upward.
struct IntRange
{
    // Wider than the values, so that there is a place past the largest int.
    struct Iterator
    {
        using value_type = int;
        using difference_type = std::int64_t;

        std::int64_t position = 0;

        constexpr int operator*() const { return static_cast<int>(position); }
        constexpr Iterator& operator++() { return *this = {position + 1}; }
        constexpr Iterator operator++(int) { return {position++}; }
        bool operator==(const Iterator&) const = default;
    };

    int min = 0;
    int max = 0;

    constexpr IntRange() = default;
    constexpr IntRange(int value) : min(value), max(value) {}
    constexpr IntRange(int min, int max) : min(min), max(max) {}

    // Finds "(1;20)" anywhere in the text. Throws FormatError, also for a sign, or std::overflow_error.
    static IntRange Parse(std::string_view text);
    std::string ToString() const;

    constexpr int Min() const { return min < max ? min : max; }
    constexpr int Max() const { return min < max ? max : min; }
    constexpr int Interval() const { return Max() - Min(); }
    constexpr int Count() const { return Interval() + 1; }
    constexpr bool IsInRange(int value) const { return Min() <= value && value <= Max(); }
    // From `min` to `max` as stored.
    int Lerp(float t) const { return RoundToInt(Vantra::Lerp(static_cast<float>(min), static_cast<float>(max), t)); }

    constexpr Iterator begin() const { return {Min()}; }
    constexpr Iterator end() const { return ++Iterator{Max()}; }

    bool operator==(const IntRange&) const = default;
};

}

// In scenes and templates: [min, max], or one number for both.
template <>
struct Vantra::FieldCodec<Zerith::IntRange>
{
    static void Load(Zerith::IntRange& range, const DataNode& node, SceneObject*);
    static std::string Print(Zerith::IntRange range) { return range.ToString(); }
};
