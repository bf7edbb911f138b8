#pragma once

#include <cstdint>

// Frame time in seconds. It is constant within a frame. Main thread only.
namespace Vantra::Time
{

// A stall (a debugger, a suspended laptop) counts as no more than this.
inline constexpr float maxFrameSeconds = 1.f / 3.f;

float time();
float deltaTime();
float unscaledTime();
float unscaledDeltaTime();
// What a frame has lately added to time: the median of the last few, which a single long frame does not move. 0 before
// the first frame.
float typicalDeltaTime();
std::uint64_t frameCount();

float timeScale();
// Takes effect with the next frame. Negative values count as 0.
void SetTimeScale(float scale);
// Stops scaled time whatever its scale, for as long as something outside the game covers it.
void SetSuspended(bool suspended);

// Begins a frame that lasts `seconds`. The frame loop calls it.
void BeginFrame(float seconds);

}

// The monotonic wall clock, in seconds from the start of the program. Readable from any thread.
namespace Vantra::Clock
{

double Now();

// Stops the clock, so that it moves only with the frames and by Advance. For tests and headless play.
void MakeVirtual();
bool IsVirtual();
void Advance(double seconds);

}
