/*
 * Gives each physical item colour one fixed shade, usable in constant expressions.
 */
#pragma once

#include "engine/core/Color.h"
#include "game/Game.h"
#include "game/level/colors/ItemColor.h"

namespace Hexpop::RealColors
{

// How an item colour looks. White for one that is not physical.
constexpr Color Get(ItemColor color)
{
    switch (color)
    {
    case ItemColor::Red:
        return {1, 0.16f, 0.16f};
    case ItemColor::Green:
        return {0.34f, 1, 0};
    case ItemColor::Blue:
        return {0.26f, 0.79f, 1};
    case ItemColor::Yellow:
        return {1, 0.88f, 0.02f};
    case ItemColor::Purple:
        return {0.95f, 0.09f, 0.98f};
    case ItemColor::Orange:
        return {1, 0.39f, 0};
    // A colour without a case of its own ends up white, so a new physical colour needs a case
    // above.
    default:
        return Color::white;
    }
}

}
