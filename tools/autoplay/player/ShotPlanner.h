#pragma once

#include "engine/core/Vector.h"
#include "game/Game.h"

namespace Hexpop
{

class Bubble;
class BubbleGun;

struct ShotPlan
{
    // In degrees, with 90 straight up.
    float angle = 90;
    // Roughly the number of bubbles that the shot would remove. Below zero it is wasted, or even lost.
    float value = 0;
};

// The best way to shoot this bubble of the gun's clip, bank shots included. It only looks, and changes nothing.
ShotPlan PlanShot(const BubbleGun& gun, const Bubble& shot);

}
