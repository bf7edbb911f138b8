#pragma once

namespace Hexpop
{

// In world units.
inline constexpr float bubbleRadius = 0.285f;
// From a bubble's centre to its neighbour's.
inline constexpr float slotPitch = 2 * bubbleRadius;

// Powers of vibration.
inline constexpr float contactVibration = 0.02f;
inline constexpr float popVibration = 0.2f;

}
