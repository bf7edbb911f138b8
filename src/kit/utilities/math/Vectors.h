#pragma once

#include "engine/core/Rect.h"
#include "kit/Kit.h"

namespace Zerith
{

// A plane of two axes.
enum class Asix2
{
    XY,
    XZ,
    YZ
};

// `inverse` exchanges the plane's two axes. `z` is the coordinate across the plane.
Vector2 To2D(Vector3 vector, Asix2 plane = Asix2::XY, bool inverse = false);
Vector3 To3D(Vector2 vector, float z = 0, Asix2 plane = Asix2::XY, bool inverse = false);

constexpr Vector2 Scale(Vector2 vector, float x, float y)
{
    return {vector.x * x, vector.y * y};
}

constexpr Vector3 Scale(Vector3 vector, float x, float y, float z)
{
    return {vector.x * x, vector.y * y, vector.z * z};
}

constexpr Vector3 Multiply(Vector3 vector, Vector3 scale)
{
    return Scale(vector, scale.x, scale.y, scale.z);
}

inline Vector2 WithMagnitude(Vector2 vector, float newMagnitude)
{
    return vector.normalized() * newMagnitude;
}

inline Vector2 Rotate(Vector2 vector, float degrees)
{
    return degrees == 0 ? vector : vector.Rotated(degrees);
}

// Degrees from +x: 0 to 180 on either side, or with `negative` 0 to 360 counter-clockwise. 0 for the zero vector.
float Angle(Vector2 vector, bool negative = true);

// Exactly zero, where == has a tolerance.
constexpr bool IsEmpty(Vector2 vector)
{
    return vector.IsExactly({});
}

constexpr bool IsEmpty(Vector3 vector)
{
    return vector.x == 0 && vector.y == 0 && vector.z == 0;
}

// Keeps the centre.
constexpr Rect Resize(const Rect& rect, float width, float height)
{
    return {rect.x - (width - rect.width) / 2, rect.y - (height - rect.height) / 2, width, height};
}

constexpr Rect Resize(const Rect& rect, Vector2 size)
{
    return Resize(rect, size.x, size.y);
}

}
