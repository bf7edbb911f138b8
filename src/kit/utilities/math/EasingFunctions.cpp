/*
 * Builds the easing curves from a few base shapes. Each power curve is written once as an ease-in,
 * and its other two forms come from Mirrored and InThenOut; the elastic curves share Swing. The
 * power curves do not clamp their input.
 */
#include "kit/utilities/math/EasingFunctions.h"

#include "kit/Kit.h"

#include "engine/core/Math.h"

namespace Zerith::EasingFunctions
{

namespace
{

using Curve = float (*)(float);

// An elastic swing halves this many times over its length.
constexpr float elasticDecay = 10;

float Mirrored(Curve curve, float t)
{
    // Turns the curve half round about (0.5, 0.5): for EaseInQuad, 0.25 gives 1 - 0.75 * 0.75 =
    // 0.4375.
    return 1 - curve(1 - t);
}

float InThenOut(Curve easeIn, float t)
{
    return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

// Starts at -1 and swings ever closer around 0.
float Swing(float t, float period)
{
    // The quarter period shift puts the sine at -1 when t is 0.
    return std::exp2(-elasticDecay * t) * std::sin(2 * pi * (t - period / 4) / period);
}

}

float Linear(float t)
{
    return t;
}

float EaseInQuad(float t)
{
    return t * t;
}

float EaseOutQuad(float t)
{
    return Mirrored(EaseInQuad, t);
}

float EaseInOutQuad(float t)
{
    return InThenOut(EaseInQuad, t);
}

float EaseInCubic(float t)
{
    return t * t * t;
}

float EaseOutCubic(float t)
{
    return Mirrored(EaseInCubic, t);
}

float EaseInOutCubic(float t)
{
    return InThenOut(EaseInCubic, t);
}

float EaseInQuart(float t)
{
    return t * t * t * t;
}

float EaseOutQuart(float t)
{
    return Mirrored(EaseInQuart, t);
}

float EaseInOutQuart(float t)
{
    return InThenOut(EaseInQuart, t);
}

float EaseInQuint(float t)
{
    return t * t * t * t * t;
}

float EaseOutQuint(float t)
{
    return Mirrored(EaseInQuint, t);
}

float EaseInOutQuint(float t)
{
    return InThenOut(EaseInQuint, t);
}

float EaseInElastic(float t)
{
    return Mirrored(EaseOutElastic, t);
}

float EaseOutElastic(float t)
{
    constexpr float period = 0.5f;
    // At 1 the swing still measures about 0.001, so both ends are returned exactly.
    return t == 0 || t == 1 ? t : 1 + Swing(t, period);
}

float EaseInOutElastic(float t)
{
    constexpr float period = 0.9f;
    if (t <= 0 || t >= 1)
        return Clamp01(t);
    const float fromMiddle = 2 * t - 1;
    // Both halves meet at 0.5, where Swing is -1; the first is the second turned half round.
    return fromMiddle < 0 ? -Swing(-fromMiddle, period) / 2 : 1 + Swing(fromMiddle, period) / 2;
}

}
