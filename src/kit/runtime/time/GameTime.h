#pragma once

#include "kit/Kit.h"

// The game clock, in seconds: the engine's scaled time with a further scale of its own.
namespace Zerith::GameTime
{

// A launch method.
void Initialize();

float AbsoluteTime();
void SetTime(float absoluteTime);
// Back to 0.
void Break();

float DeltaTime();

float scale();
void SetScale(float value);

}
