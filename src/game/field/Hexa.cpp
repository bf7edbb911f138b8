/*
 * Computes distances between grid slots, in steps and in a straight line, and writes a slot as
 * text.
 */
#include "game/field/Hexa.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Hexpop
{

int hexa::PathDistance(hexa next) const
{
    // Each change of row takes the column half a cell sideways for free.
    const int rows = std::abs(next.Y - Y);
    // From an even row the first step to the right keeps the column, from an odd one it adds 1.
    // From (0; 0) to (3; 3) the reach is 1, leaving 2 columns to walk after 3 rows: 5 steps.
    const int rightReach = even() ? rows / 2 : (rows + 1) / 2;
    const int leftReach = rows - rightReach;
    return rows + std::max({0, next.X - (X + rightReach), (X - leftReach) - next.X});
}

float hexa::Distance(hexa next) const
{
    constexpr float rowHeight = 0.75f;
    const auto centerX = [](hexa slot) { return static_cast<float>(slot.X) + (slot.even() ? 0.f : 0.5f); };
    return std::hypot(centerX(next) - centerX(*this), static_cast<float>(next.Y - Y) * rowHeight);
}

std::string hexa::ToString() const
{
    return fmt::format("({}; {})", X, Y);
}

}
