#pragma once

#include "engine/scene/Fields.h"
#include "kit/Kit.h"

#include <string>
#include <string_view>

namespace Zerith
{

// The bounds may be in either order. Interval and IsInRange sort them; the rest goes from `min` to `max` as stored.
struct FloatRange
{
    float min = 0;
    float max = 0;

    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}
    constexpr FloatRange(float min, float max) : min(min), max(max) {}

    // Finds "(0.5;2)" anywhere in the text. A sign or an exponent is a FormatError, though ToString writes them.
    static FloatRange Parse(std::string_view text);
    std::string ToString() const;

    float Interval() const { return std::abs(max - min); }
    constexpr bool IsInRange(float value) const
    {
        return (min <= value && value <= max) || (max <= value && value <= min);
    }
    constexpr float Lerp(float t) const { return Vantra::Lerp(min, max, t); }
    constexpr float Clamp(float value) const { return Vantra::Clamp(value, min, max); }
    // The inverse of Lerp, not clamped.
    constexpr float GetTime(float value) const { return min == max ? 0 : (value - min) / (max - min); }

    bool operator==(const FloatRange&) const = default;
};

}

// In scenes and templates: [min, max], or one number for both.
template <>
struct Vantra::FieldCodec<Zerith::FloatRange>
{
    static void Load(Zerith::FloatRange& range, const DataNode& node, SceneObject*);
    static std::string Print(Zerith::FloatRange range) { return range.ToString(); }
};
