#pragma once

#include "game/level/catalogue/LevelPattern.h"

#include <box2d/box2d.h>

namespace Hexpop::Bench
{

// The yardstick: a stage's bubbles, welds, mounts and walls in a Box2D world of their own, with none of our code.
class BareLattice
{
public:
    // The lowest `freeRows` are dynamic, and the others static.
    BareLattice(const LevelPattern& stage, int freeRows);

    // Wakes every free bubble with an impulse.
    void Push(b2Vec2 impulse);
    void Step();

private:
    void Weld(b2Body& a, b2Body& b);
    void Mount(b2Body& bubble);
    void AddWall(b2Vec2 center, b2Vec2 size);

    b2World world;
    b2Body* ground = nullptr;
};

}
