#pragma once

#include "kit/Kit.h"

#include <array>

namespace Zerith
{

class int2;

// Counter-clockwise in steps of 45 degrees.
enum class Side
{
    Null = -1,
    Right,
    TopRight,
    Top,
    TopLeft,
    Left,
    BottomLeft,
    Bottom,
    BottomRight
};

namespace Utils
{

inline constexpr float sin45 = 0.7071f;

inline constexpr std::array allSides{Side::Right, Side::TopRight,   Side::Top,    Side::TopLeft,
                                     Side::Left,  Side::BottomLeft, Side::Bottom, Side::BottomRight};
inline constexpr std::array straightSides{Side::Right, Side::Top, Side::Left, Side::Bottom};
inline constexpr std::array slantedSides{Side::TopRight, Side::TopLeft, Side::BottomLeft, Side::BottomRight};

// Null counts as -1 in these two.
Side RotateSide(Side side, int steps);
Side MirrorSide(Side side);

bool IsNotNull(Side side);
bool IsStraight(Side side);

// All zero, or Null, for what is not a direction.
int X(Side side);
int Y(Side side);
float Cos(Side side);
float Sin(Side side);
int2 ToInt2(Side side);
Side Horizontal(Side side);
Side Vertical(Side side);

// In degrees.
float ToAngle(Side side);

}

}
