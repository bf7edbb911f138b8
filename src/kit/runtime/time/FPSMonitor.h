#pragma once

#include "kit/Kit.h"

// Measures the frame rate against the wall clock.
namespace Zerith::FPSMonitor
{

// A launch method.
void Initialize();

// `fps` is a whole number, and a guess until the result is true.
bool GetFPS(float& fps);

}
