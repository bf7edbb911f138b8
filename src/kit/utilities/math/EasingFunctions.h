/*
 * Maps a share of the time to a share of the way. Elastic curves pass beyond 0 or 1 in between, so
 * callers must accept such values.
 */
#pragma once

// Curves from (0, 0) to (1, 1).
namespace Zerith::EasingFunctions
{

float Linear(float t);

float EaseInQuad(float t);
float EaseOutQuad(float t);
float EaseInOutQuad(float t);

float EaseInCubic(float t);
float EaseOutCubic(float t);
float EaseInOutCubic(float t);

float EaseInQuart(float t);
float EaseOutQuart(float t);
float EaseInOutQuart(float t);

float EaseInQuint(float t);
float EaseOutQuint(float t);
float EaseInOutQuint(float t);

float EaseInElastic(float t);
float EaseOutElastic(float t);
float EaseInOutElastic(float t);

}
