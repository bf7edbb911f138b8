/*
 * Derives offsets, angles and turns from the numeric values of Side, which run from 0 for Right to
 * 7 for BottomRight. The order of the enumerators, of allSides and of the offset tables must
 * therefore stay the same. X and Y read the tables, and the other coordinate functions build on
 * them.
 */
#include "kit/utilities/math/Side.h"

#include "kit/utilities/math/int2.h"

namespace Zerith::Utils
{

namespace
{

constexpr int sideCount = allSides.size();

bool IsDirection(Side side)
{
    return side >= Side::Right && side <= Side::BottomRight;
}

// Null gets the slanted length, but Cos and Sin still give 0, because X and Y are 0 for it.
float UnitLength(Side side)
{
    return IsStraight(side) ? 1.f : sin45;
}

Side BySign(int sign, Side negative, Side positive)
{
    return sign < 0 ? negative : sign > 0 ? positive : Side::Null;
}

}

// Adding two full turns keeps the index from going negative: Right by -1 is (0 - 1 + 16) % 8 = 7,
// BottomRight.
Side RotateSide(Side side, int steps)
{
    return allSides[(static_cast<int>(side) % sideCount + steps % sideCount + 2 * sideCount) % sideCount];
}

Side MirrorSide(Side side)
{
    return RotateSide(side, sideCount / 2);
}

bool IsNotNull(Side side)
{
    return side != Side::Null;
}

bool IsStraight(Side side)
{
    return side >= Side::Right && static_cast<int>(side) % 2 == 0;
}

int X(Side side)
{
    constexpr std::array offsets{1, 1, 0, -1, -1, -1, 0, 1};
    return IsDirection(side) ? offsets[static_cast<int>(side)] : 0;
}

int Y(Side side)
{
    constexpr std::array offsets{0, 1, 1, 1, 0, -1, -1, -1};
    return IsDirection(side) ? offsets[static_cast<int>(side)] : 0;
}

float Cos(Side side)
{
    return static_cast<float>(X(side)) * UnitLength(side);
}

float Sin(Side side)
{
    return static_cast<float>(Y(side)) * UnitLength(side);
}

int2 ToInt2(Side side)
{
    return {X(side), Y(side)};
}

Side Horizontal(Side side)
{
    return BySign(X(side), Side::Left, Side::Right);
}

Side Vertical(Side side)
{
    return BySign(Y(side), Side::Bottom, Side::Top);
}

float ToAngle(Side side)
{
    return IsNotNull(side) ? static_cast<float>(side) * 360 / sideCount : 0;
}

}
