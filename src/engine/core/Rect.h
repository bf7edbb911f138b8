/*
 * Stores a rectangle as a corner and a size, and derives the other corner, the center and the hit
 * tests from them. Nothing is normalized: a negative width or height is kept, and Contains is then
 * false for every point.
 */
#pragma once

#include "engine/core/Vector.h"

namespace Vantra
{

// An axis-aligned rectangle; (x, y) is its bottom left corner.
struct Rect
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static constexpr Rect FromCenter(Vector2 center, Vector2 size)
    {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return min() + size() / 2; }

    // The left and bottom edges count as inside, the other two do not.
    constexpr bool Contains(Vector2 point) const
    {
        return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax();
    }

    constexpr bool Overlaps(const Rect& other) const
    {
        // Strict comparisons mean that touching is not overlapping: a rectangle ending at x = 1
        // misses one that starts there.
        return other.xMax() > x && other.x < xMax() && other.yMax() > y && other.y < yMax();
    }

    // Compares the floats exactly, unlike Vector2, whose equality has a tolerance.
    bool operator==(const Rect&) const = default;
};

}
