/*
 * Defines the kinds of advert as bits, with helpers to combine, test and name them.
 */
#pragma once

#include <array>
#include <string>

namespace Zerith
{

// A set of flags.
enum class AdType
{
    None = 0,
    // An interstitial.
    Regular = 1,
    Rewarded = 2
};

inline constexpr std::array adTypes{AdType::Regular, AdType::Rewarded};

constexpr AdType operator|(AdType a, AdType b)
{
    return static_cast<AdType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(AdType mask, AdType type)
{
    // Adding a bit that is already there changes nothing: 3 | 2 is 3, so it is contained, while 1
    // | 2 is 3 and not 1. None is contained in every mask.
    return (mask | type) == mask;
}

inline std::string ToString(AdType type)
{
    if (type == AdType::Regular)
        return "Regular";
    // A combination has no name and is written as its number, such as "3".
    return type == AdType::Rewarded ? "Rewarded" : std::to_string(static_cast<int>(type));
}

}
