#pragma once

#include "engine/scene/Fields.h"
#include "game/Game.h"

#include <array>

namespace Hexpop
{

// The numbers are stored in files.
enum class ItemColor
{
    Red,
    Green,
    Blue,
    Yellow,
    Purple,
    Orange,
    // Still to be chosen: the stage replaces it by a colour of the palette.
    Unknown = 100,
    Uncolored = 101,
    // Matches every physical colour.
    Universal = 102
};

EnumNames<ItemColor> NamesOf(ItemColor);
// Such as "Red"; the number for a value without a name.
std::string ToString(ItemColor color);

inline constexpr std::array physiscalColors{ItemColor::Red,    ItemColor::Green,  ItemColor::Blue,
                                            ItemColor::Yellow, ItemColor::Purple, ItemColor::Orange};
inline constexpr std::array allColors{ItemColor::Red,     ItemColor::Green,     ItemColor::Blue,
                                      ItemColor::Yellow,  ItemColor::Purple,    ItemColor::Orange,
                                      ItemColor::Unknown, ItemColor::Uncolored, ItemColor::Universal};

constexpr bool IsPhysicalColor(ItemColor color)
{
    return color >= ItemColor::Red && color < ItemColor::Unknown;
}

constexpr bool IsUniversalColor(ItemColor color)
{
    return color == ItemColor::Universal;
}

constexpr bool IsUnknown(ItemColor color)
{
    return color == ItemColor::Unknown;
}

// Physical, or about to be.
constexpr bool IsColored(ItemColor color)
{
    return IsPhysicalColor(color) || IsUnknown(color);
}

constexpr bool IsMatchableColor(ItemColor color)
{
    return IsPhysicalColor(color) || IsUniversalColor(color);
}

// Unknown and Uncolored match nothing, not even themselves.
constexpr bool IsMatchWith(ItemColor a, ItemColor b)
{
    return IsMatchableColor(a) && IsMatchableColor(b) && (a == b || IsUniversalColor(a) || IsUniversalColor(b));
}

}
