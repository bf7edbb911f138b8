#pragma once

#include "engine/core/Vector.h"
#include "game/Game.h"

#include <vector>

namespace Hexpop
{

class Bubble;

// The bubbles whose colliders reach into the circle, nearest first.
std::vector<Ref<Bubble>> CastBubbles(Vector2 center, float radius);

// Of the six slots around `center`, on a lattice turned by `rotation` degrees, the one that lies towards `point`.
Vector2 NearestSlot(Vector2 center, float rotation, Vector2 point);

// Puts a shot into the slot beside `target` that is nearest to it, and joints it to the target and to the neighbours
// that match it. Their chunks become one.
void SnapShot(Bubble& shot, Bubble& target);

}
