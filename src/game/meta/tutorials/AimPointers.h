#pragma once

#include "engine/core/Vector.h"
#include "game/Game.h"

#include <functional>

namespace Zerith
{
class LiveContext;
}

namespace Hexpop
{

// An endless path for the tutorial's finger. Each call moves on by a frame's time, aims the gun at the new point of the
// world, and gives that point.
using AimPointer = std::function<Vector2()>;

// Sweeps left and right above the gun.
AimPointer AimingPointer(const Ref<LiveContext>& context);

// Rests on a spot towards the right wall.
AimPointer BouncePointer(const Ref<LiveContext>& context);

}
