/*
 * Gives grid points their text form, checked coordinates and distances. X and Y go through
 * RequireValue, so the methods built on them refuse the null point without a test of their own.
 */
#include "kit/utilities/math/int2.h"

#include "kit/utilities/Utils.h"
#include "kit/utilities/text/NumberText.h"
#include "kit/utilities/text/Regex.h"

#include <fmt/core.h>

#include <algorithm>

namespace Zerith
{

// Space is accepted only after the comma. The pattern is static, so it is built once, on the first
// text that is not "null".
int2 int2::Parse(std::string_view text)
{
    if (text == nullText)
        return Null;
    static const Regex parser(R"(\((?<x>-?\d+)\,\s*(?<y>-?\d+)\))");
    if (const auto match = parser.Match(text))
        return {ParseInt(match->Group("x")), ParseInt(match->Group("y"))};
    throw FormatError(fmt::format("Can't to parse \"{}\" to int2 format. It must have next format: (int,int)", text));
}

std::string int2::ToString() const
{
    return _isNull ? std::string(nullText) : fmt::format("({}, {})", _x, _y);
}

int int2::X() const
{
    RequireValue();
    return _x;
}

int int2::Y() const
{
    RequireValue();
    return _y;
}

bool int2::IsItHit(int minX, int minY, int maxX, int maxY) const
{
    return InRange(X(), minX, maxX) && InRange(Y(), minY, maxY);
}

int int2::FourSideDistanceTo(int2 other) const
{
    return std::abs(X() - other.X()) + std::abs(Y() - other.Y());
}

// The longer axis decides, as a diagonal step covers both: (0, 0) to (3, -4) is 4 here and 7 by
// FourSideDistanceTo.
int int2::EightSideDistanceTo(int2 other) const
{
    return std::max(std::abs(X() - other.X()), std::abs(Y() - other.Y()));
}

// For example, (2, 5) on YZ becomes (0, 5, 2).
Vector3 int2::ToVector3(Asix2 plane, bool inverse) const
{
    // On the side plane y stays the vertical, as it is on the front one.
    return To3D(ToVector2(), 0, plane, inverse != (plane == Asix2::YZ));
}

void int2::RequireValue() const
{
    if (_isNull)
        throw NullReference("The null int2 has no coordinates");
}

}
