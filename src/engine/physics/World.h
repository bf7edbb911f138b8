#pragma once

// Internal to the physics: this header brings in Box2D.

#include "engine/core/Rect.h"
#include "engine/physics/ContactQueue.h"

#include <box2d/box2d.h>

#include <vector>

namespace Vantra
{

inline b2Vec2 ToBox2D(Vector2 vector)
{
    return {vector.x, vector.y};
}

inline Vector2 FromBox2D(b2Vec2 vector)
{
    return {vector.x, vector.y};
}

Collider& ColliderOf(b2Fixture& fixture);

// The one Box2D world, and the stepping of it.
class World final : private b2ContactFilter
{
public:
    World();
    static World& Get();

    void Advance(float seconds);
    // How far the frame's time has got from the last step to the next, from 0 to 1.
    float stepFraction() const;

    // Those that may reach into the area, in order of creation; with `dynamicOnly`, only those of dynamic bodies.
    std::vector<Collider*> CollidersNear(const Rect& area, bool dynamicOnly = false) const;
    void WakeNear(const Rect& area) const;
    // Puts a body elsewhere, and wakes it and whatever leant on it or hung from it.
    static void Teleport(b2Body& body, Vector2 position, float radians);
    // Makes Box2D ask again whom the body collides with.
    static void Refilter(b2Body& body);

    b2World box2d;
    // What joints to a fixed point hold on to.
    b2Body* ground = nullptr;
    // Only these are visited in a step, so frozen bodies cost nothing.
    std::vector<Rigidbody*> dynamicBodies;
    // The physics itself is writing transforms, and must not take that for a teleport.
    bool posing = false;
    std::uint64_t lastColliderId = 0;

private:
    void Step();
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    ContactQueue contacts;
    double pendingSeconds = 0;
};

}
