#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Random.h"
#include "kit/utilities/collections/Collections.h"

#include <string_view>

// The searches through the scene are in SceneExtensions.h.
namespace Zerith::MyUtils
{

// The first four bytes of the text's MD5 digest, little-endian.
std::int32_t CheckSum(std::string_view text);

// Draws from the engine's random source. A value-initialised element for an empty collection.
template <class Range>
ElementOf<Range> GetRandom(const Range& range)
{
    return Get(range, Random::Range(0, static_cast<int>(std::size(range))));
}

// Ends once the condition has held, frame after frame, for more than `delay` seconds of game time.
Coroutine WaitFor(std::function<bool()> condition, float delay);

}
