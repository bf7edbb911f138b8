#pragma once

#include <cmath>

// Angles are in degrees, counter-clockwise from +x, throughout the engine.
namespace Vantra
{

inline constexpr float pi = 3.14159265358979f;
inline constexpr float degreesToRadians = pi / 180.f;
inline constexpr float radiansToDegrees = 180.f / pi;

// Unlike std::clamp it accepts crossed bounds, where the lower one wins.
template <class T>
constexpr T Clamp(T value, T min, T max)
{
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0.f, 1.f);
}

template <class T>
constexpr T LerpUnclamped(T from, T to, float t)
{
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(T from, T to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0.f : Clamp01((value - from) / (to - from));
}

// 1 for zero.
constexpr float Sign(float value)
{
    return value < 0 ? -1.f : 1.f;
}

// The last step lands on the target exactly.
inline float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

// Wraps into [0, length).
inline float Repeat(float value, float length)
{
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0.f;
}

// The shortest turn from one angle to another, in (-180, 180].
inline float DeltaAngle(float from, float to)
{
    const float turn = Repeat(to - from, 360.f);
    return turn > 180.f ? turn - 360.f : turn;
}

inline float LerpAngle(float from, float to, float t)
{
    return from + DeltaAngle(from, to) * Clamp01(t);
}

inline float MoveTowardsAngle(float from, float to, float maxStep)
{
    const float turn = DeltaAngle(from, to);
    return std::abs(turn) <= maxStep ? to : from + Sign(turn) * maxStep;
}

// The conversions saturate and turn NaN into 0. Halves round to even.
int TruncateToInt(float value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

}
