/*
 * Converts between flat and spatial vectors on a chosen plane, and measures angles.
 */
#include "kit/utilities/math/Vectors.h"

namespace Zerith
{

Vector2 To2D(Vector3 vector, Asix2 plane, bool inverse)
{
    const auto ordered = [inverse](float a, float b) { return inverse ? Vector2{b, a} : Vector2{a, b}; };
    switch (plane)
    {
    case Asix2::XY:
        return ordered(vector.x, vector.y);
    case Asix2::XZ:
        return ordered(vector.x, vector.z);
    case Asix2::YZ:
        return ordered(vector.y, vector.z);
    }
    return {};
}

// The exchange comes before the placing, so this undoes To2D when plane and `inverse` are the
// same.
Vector3 To3D(Vector2 vector, float z, Asix2 plane, bool inverse)
{
    const auto [a, b] = inverse ? Vector2{vector.y, vector.x} : vector;
    switch (plane)
    {
    case Asix2::XY:
        return {a, b, z};
    case Asix2::XZ:
        return {a, z, b};
    case Asix2::YZ:
        return {z, a, b};
    }
    return {};
}

// The sign of y picks the half: (0, -1) measures 90, and becomes 360 - 90 = 270 with `negative`.
// Very short vectors count as zero.
float Angle(Vector2 vector, bool negative)
{
    constexpr float shortestLength = 1e-15f;
    if (vector.magnitude() < shortestLength)
        return 0;
    const float unsignedAngle = std::abs(vector.angle());
    return negative && vector.y < 0 ? 360 - unsignedAngle : unsignedAngle;
}

}
