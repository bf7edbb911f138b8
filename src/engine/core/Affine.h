#pragma once

#include "engine/core/Vector.h"

namespace Vantra
{

// A map of the plane, given by where it puts the two axes and the origin.
struct Affine
{
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    Vector2 origin;

    static Affine FromPose(Vector2 position, float degrees, Vector2 scale)
    {
        const Vector2 turn = degrees == 0 ? Vector2::right : Vector2::FromAngle(degrees);
        return {turn * scale.x, turn.Perpendicular() * scale.y, position};
    }

    constexpr Vector2 TransformVector(Vector2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vector2 TransformPoint(Vector2 point) const { return TransformVector(point) + origin; }

    // Applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const
    {
        return {TransformVector(inner.xAxis), TransformVector(inner.yAxis), TransformPoint(inner.origin)};
    }

    // A map that flattens the plane has no inverse; the result then sends everything to zero.
    Affine Inverse() const
    {
        const float determinant = Cross(xAxis, yAxis);
        if (!std::isnormal(determinant))
            return {{}, {}, {}};
        Affine inverse{Vector2{yAxis.y, -xAxis.y} / determinant, Vector2{-yAxis.x, xAxis.x} / determinant, {}};
        inverse.origin = -inverse.TransformVector(origin);
        return inverse;
    }
};

}
