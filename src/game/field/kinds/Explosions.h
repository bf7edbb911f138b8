#pragma once

#include "engine/core/Vector.h"
#include "game/Game.h"

namespace Hexpop::Explosions
{

// Pushes every body within `forceRadius`, and hits those bubbles of them that are within `damageRadius`. Both are in
// bubble radii. `force` is the impulse at the centre, which falls off to nothing at the rim.
void Explode(Vector2 position, float forceRadius, float damageRadius, float force);

}
