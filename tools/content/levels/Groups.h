#pragma once

#include "content/levels/LevelSource.h"

namespace Hexpop::Content
{

// Bubbles that hold each other: by touching, or by a rope or a beam.
struct Group
{
    std::vector<hexa> bubbles;
    std::vector<hexa> balloons;
    bool isMounted = false;
    // In newtons, with its ropes and the strings of its balloons.
    float weight = 0;
};

std::vector<Group> FindGroups(const LevelSource& level);

// In newtons.
float LiftOf(const LevelSource& level, hexa balloon);

// The balloons that were given no power share the weight of their group, with some to spare.
void InflateBalloons(const LevelSource& level);

}
