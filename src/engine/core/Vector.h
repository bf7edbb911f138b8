/*
 * Supplies small value types for plane and three-axis arithmetic, mostly as constexpr operators
 * that return new values. Angles are in degrees at the interface and become radians only for the
 * standard math functions. Equality is approximate and shares its tolerance with normalized, so ==
 * is not transitive: a may equal b and b equal c while a differs from c.
 */
#pragma once

#include "engine/core/Math.h"

namespace Vantra
{

// Vectors closer than this are equal, and a shorter one has no direction.
inline constexpr float vectorEpsilon = 1e-5f;

struct Vector2
{
    float x = 0;
    float y = 0;

    // Only declared here, since Vector2 is still incomplete inside its own body; the definitions
    // follow the struct.
    static const Vector2 zero, one, up, down, left, right;

    static Vector2 FromAngle(float degrees)
    {
        return {std::cos(degrees * degreesToRadians), std::sin(degrees * degreesToRadians)};
    }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // In (-180, 180].
    float angle() const { return std::atan2(y, x) * radiansToDegrees; }

    Vector2 normalized() const
    {
        const float length = magnitude();
        // Too short a vector gives zero rather than a division by almost nothing, so callers may
        // get a result whose length is not 1.
        return length > vectorEpsilon ? *this / length : Vector2{};
    }

    Vector2 Rotated(float degrees) const
    {
        const Vector2 turn = FromAngle(degrees);
        // Positive angles turn counter-clockwise: (1, 0) rotated by 90 gives about (0, 1).
        return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
    }

    // A quarter turn counter-clockwise.
    constexpr Vector2 Perpendicular() const { return {-y, x}; }

    // For callers to whom even a difference below the tolerance matters.
    constexpr bool IsExactly(Vector2 other) const { return x == other.x && y == other.y; }
    constexpr bool operator==(const Vector2& other) const
    {
        // Comparing squares avoids a root, which also keeps the operator constexpr.
        return (*this - other).sqrMagnitude() < vectorEpsilon * vectorEpsilon;
    }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    // Multiplies axis by axis, as for applying a scale; Dot gives the scalar product.
    constexpr Vector2 operator*(Vector2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    friend constexpr Vector2 operator*(float factor, Vector2 vector) { return vector * factor; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }
};

inline constexpr Vector2 Vector2::zero{0, 0}, Vector2::one{1, 1};
inline constexpr Vector2 Vector2::up{0, 1}, Vector2::down{0, -1}, Vector2::left{-1, 0}, Vector2::right{1, 0};

constexpr float Dot(Vector2 a, Vector2 b)
{
    return a.x * b.x + a.y * b.y;
}

// Positive when b lies counter-clockwise of a, and twice the signed area of the triangle they
// span: (2, 0) and (0, 3) give 6.
constexpr float Cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

inline float Distance(Vector2 a, Vector2 b)
{
    return (a - b).magnitude();
}

// `normal` has length 1.
constexpr Vector2 Reflect(Vector2 direction, Vector2 normal)
{
    // Takes away the part along the normal twice: (1, -1) against (0, 1) has a dot of -1 and
    // becomes (1, 1).
    return direction - normal * (2 * Dot(direction, normal));
}

// The last step lands on the target exactly.
inline Vector2 MoveTowards(Vector2 from, Vector2 to, float maxStep)
{
    const float distance = Distance(from, to);
    // The test for zero distance prevents a division by zero when maxStep is negative. From (0, 0)
    // to (10, 0) with a step of 4 the result is (4, 0).
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

// The scene is flat; this type serves stored data and helpers that speak of three axes.
struct Vector3
{
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }

    constexpr bool operator==(const Vector3& other) const
    {
        return (*this - other).sqrMagnitude() < vectorEpsilon * vectorEpsilon;
    }

    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
};

}
