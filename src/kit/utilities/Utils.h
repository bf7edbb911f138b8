#pragma once

#include "engine/core/Rect.h"
#include "kit/Kit.h"

#include <chrono>
#include <string>
#include <vector>

namespace Zerith
{

// Both ends included. The bounds are not reordered.
constexpr bool InRange(int value, int min, int max)
{
    return min <= value && value <= max;
}

constexpr bool IsEven(int value)
{
    return value % 2 == 0;
}

// Positive for a time in the past.
std::chrono::system_clock::duration TimeSpanFromNow(std::chrono::system_clock::time_point time);

// From `start` up to and including `end`. A step that would never get there throws std::invalid_argument.
namespace Enumerator
{
std::vector<int> For(int start, int end, int step);
std::vector<float> For(float start, float end, float step);
}

namespace Utils
{

// `zero` says whether zero has a sign of its own or counts as positive.
constexpr int Sign(float value, bool zero)
{
    return value < 0 ? -1 : value > 0 || !zero ? 1 : 0;
}

// A length equal to the limit counts as less.
bool MagnitudeIsLessThan(Vector2 vector, float maxDistance);
// Always true for a limit of zero or less.
bool MagnitudeIsGreaterThan(Vector2 vector, float maxDistance);

// Empty for 0. Throws std::out_of_range below 0 and above 3999.
std::string ToRoman(int number);
// Random letters and digits. Not for secrets.
std::string GenerateKey(int length);

Rect Lerp(const Rect& a, const Rect& b, float time);
// The position moves by at most `delta`, and the size so that both arrive together.
Rect MoveTowards(const Rect& a, const Rect& b, float delta);

}

}
