#pragma once

#include "engine/core/Color.h"
#include "kit/Kit.h"

#include <string>

namespace Zerith
{

// Hue, saturation, brightness and alpha, each from 0 to 1. The setters keep them there; the constructor does not.
class HSBColor
{
public:
    constexpr HSBColor() = default;
    constexpr HSBColor(float h, float s, float b, float a = 1) : _h(h), _s(s), _b(b), _a(a) {}
    explicit HSBColor(Color color) : HSBColor(FromColor(color)) {}

    static HSBColor FromColor(Color color);
    // `smooth` eases the one channel that changes with the hue, which hides the bands of a colour cycle.
    Color ToColor(bool smooth = false) const;

    // The hue goes the short way round. Black and grey take the other colour's hue.
    static HSBColor Lerp(const HSBColor& from, const HSBColor& to, float t);
    static float Smooth(float value);

    float h() const { return _h; }
    float s() const { return _s; }
    float b() const { return _b; }
    float a() const { return _a; }
    void SetH(float value) { _h = Repeat(value, 1); }
    void SetS(float value) { _s = Clamp01(value); }
    void SetB(float value) { _b = Clamp01(value); }
    void SetA(float value) { _a = Clamp01(value); }

    std::string ToString() const;

private:
    float _h = 0;
    float _s = 1;
    float _b = 1;
    float _a = 1;
};

inline HSBColor ToHSB(Color color)
{
    return HSBColor::FromColor(color);
}

}
