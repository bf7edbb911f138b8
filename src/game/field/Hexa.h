#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <functional>
#include <string>

namespace Hexpop
{

// A slot of the hexagonal grid: column X, and row Y counted upwards. Odd rows are shifted half a cell to the right.
struct hexa
{
    int X = 0;
    int Y = 0;

    // Of what sits in no slot.
    static const hexa none;

    constexpr bool even() const { return Y % 2 == 0; }

    constexpr hexa TopLeft() const { return {even() ? X - 1 : X, Y + 1}; }
    constexpr hexa Left() const { return {X - 1, Y}; }
    constexpr hexa BottomLeft() const { return {even() ? X - 1 : X, Y - 1}; }
    constexpr hexa TopRight() const { return {even() ? X : X + 1, Y + 1}; }
    constexpr hexa Right() const { return {X + 1, Y}; }
    constexpr hexa BottomRight() const { return {even() ? X : X + 1, Y - 1}; }

    constexpr std::array<hexa, 6> AllSides() const
    {
        return {TopRight(), Right(), BottomRight(), BottomLeft(), Left(), TopLeft()};
    }

    // In steps from neighbour to neighbour.
    int PathDistance(hexa next) const;
    // Roughly as the crow flies, in cells.
    float Distance(hexa next) const;

    std::string ToString() const;

    auto operator<=>(const hexa&) const = default;
};

inline constexpr hexa hexa::none{-1, -1};

}

template <>
struct std::hash<Hexpop::hexa>
{
    std::size_t operator()(Hexpop::hexa slot) const noexcept
    {
        return std::size_t{static_cast<unsigned>(slot.Y)} * 31 + static_cast<unsigned>(slot.X);
    }
};
