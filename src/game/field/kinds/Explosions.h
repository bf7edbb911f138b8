#pragma once

#include "engine/core/Vector.h"
#include "game/Game.h"

namespace Hexpop
{

// The radii are in bubble radii.
struct Blast
{
    // The impulse at the centre. It falls off to nothing at `forceRadius`.
    float force = 15;
    float forceRadius = 20;
    float damageRadius = 5;
};

namespace Explosions
{

// Pushes every body within the force radius, and hits those bubbles of them that are within the damage radius.
void Explode(Vector2 position, const Blast& blast);

}

}
