/*
 * A small value type for grid coordinates that can also stand for no point at all. Arithmetic and
 * conversions read through X() and Y(), so they throw for the null point, while comparison and
 * hashing test the null flag first and accept it. That makes a null point usable as a key in a
 * hashed container.
 */
#pragma once

#include "kit/utilities/math/Side.h"
#include "kit/utilities/math/Vectors.h"

#include <string>
#include <string_view>

namespace Zerith
{

// A point of a square grid, or the null point. Whatever needs the null point's coordinates throws NullReference.
class int2
{
public:
    static const int2 zero, right, up, left, down, one, Null;
    static constexpr std::string_view nullText = "null";

    // A default point is (0, 0), not Null.
    constexpr int2() = default;
    constexpr int2(int x, int y, bool isNull = false) : _x(x), _y(y), _isNull(isNull) {}

    // "(3, -4)" or "null". Throws FormatError, or std::overflow_error.
    static int2 Parse(std::string_view text);
    std::string ToString() const;

    constexpr bool isNull() const { return _isNull; }
    int X() const;
    int Y() const;
    // Reads the other coordinate first, so a null point throws here and stays null instead of
    // becoming half set.
    void SetX(int value) { *this = {value, Y()}; }
    void SetY(int value) { *this = {X(), value}; }

    // The bounds count as inside.
    bool IsItHit(int minX, int minY, int maxX, int maxY) const;
    int FourSideDistanceTo(int2 other) const;
    int EightSideDistanceTo(int2 other) const;

    int2 XtoY() const { return {Y(), X()}; }
    Vector2 ToVector2() const { return {static_cast<float>(X()), static_cast<float>(Y())}; }
    Vector3 ToVector3(Asix2 plane = Asix2::XY, bool inverse = false) const;
    explicit operator Vector2() const { return ToVector2(); }

    // Null points are equal whatever coordinates they were built with, and a null point never
    // equals (0, 0).
    constexpr bool operator==(const int2& other) const
    {
        return _isNull == other._isNull && (_isNull || (_x == other._x && _y == other._y));
    }

    int2 operator+(int2 other) const { return {X() + other.X(), Y() + other.Y()}; }
    int2 operator-(int2 other) const { return {X() - other.X(), Y() - other.Y()}; }
    int2 operator+(Side side) const { return *this + Utils::ToInt2(side); }
    int2 operator-(Side side) const { return *this - Utils::ToInt2(side); }
    int2 operator*(int factor) const { return {X() * factor, Y() * factor}; }
    friend int2 operator*(int factor, int2 point) { return point * factor; }

private:
    void RequireValue() const;

    int _x = 0;
    int _y = 0;
    bool _isNull = false;
};

// Defined after the class because its type is still incomplete inside the class body.
inline constexpr int2 int2::zero{0, 0}, int2::one{1, 1}, int2::Null{0, 0, true};
inline constexpr int2 int2::right{1, 0}, int2::up{0, 1}, int2::left{-1, 0}, int2::down{0, -1};

}

template <>
struct std::hash<Zerith::int2>
{
    // Agrees with ==, as null points share the hash 0. Different points may collide: (1, 0) and
    // (0, 7) both give 644.
    std::size_t operator()(Zerith::int2 point) const
    {
        return point.isNull() ? 0 : static_cast<std::size_t>(point.X()) * 7 + point.Y() + 637;
    }
};
