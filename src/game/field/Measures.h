#pragma once

// The sizes of the field, in world units.
namespace Hexpop
{

inline constexpr float bubbleRadius = 0.285f;
// From a bubble's centre to its neighbour's.
inline constexpr float slotPitch = 2 * bubbleRadius;

}
