#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <vector>

namespace Vantra
{

class Collider;

struct CastHit
{
    Ref<Collider> collider;
    // How far the circle's centre travelled.
    float distance = 0;
    // On the collider's surface.
    Vector2 point;
    // Points out of the collider.
    Vector2 normal;
};

namespace Physics
{

inline constexpr Vector2 gravity{0, -9.81f};
inline constexpr float stepSeconds = 1.f / 60.f;
// With Box2D's usual 8 and 3, a welded lattice tears itself apart.
inline constexpr int velocityIterations = 100;
inline constexpr int positionIterations = 10;

// Runs the fixed steps that fall into `seconds` of scaled time, each followed by its contacts. The frame loop calls it.
void Advance(float seconds);

// The queries see triggers too. They answer nearest first, and in order of creation among equals.

// Everything a moving circle would touch, once for each collider. A surface that the circle starts on and moves away
// from does not count.
std::vector<CastHit> CircleCast(Vector2 origin, float radius, Vector2 direction, float distance);
// With `dynamicOnly`, only the colliders of dynamic bodies: all that a force can move.
std::vector<Ref<Collider>> OverlapCircle(Vector2 center, float radius, bool dynamicOnly = false);

}

}
