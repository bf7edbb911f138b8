/*
 * Converts colours between RGB and hue, saturation and brightness, and blends them in that space.
 * Brightness is the strongest channel, and saturation is the gap between strongest and weakest as
 * a share of it, so ToColor can rebuild the channels from the hue's sector. The hue is stored as a
 * fraction of a turn and worked out in degrees. A grey or black has no hue of its own: FromColor
 * gives it 0, and Lerp passes over it.
 */
#include "kit/utilities/colors/HSBColor.h"

#include "kit/utilities/colors/Colors.h"
#include "kit/utilities/math/EasingFunctions.h"
#include "kit/utilities/text/Strings.h"

#include <algorithm>
#include <array>

namespace Zerith
{

namespace
{

constexpr float fullTurn = 360;
// The hue circle has six sectors. In each, one channel is full, one is lowest and one moves between the two.
constexpr int sectorCount = 6;
constexpr float sectorDegrees = fullTurn / sectorCount;

// The strongest channel sets the base angle, and the difference of the other two shifts it. Yellow
// (1, 1, 0) counts as green: -60 + 120 = 60.
float HueDegrees(Color color, float max, float spread)
{
    if (spread <= 0)
        return 0;
    if (max == color.g)
        return (color.b - color.r) / spread * sectorDegrees + 2 * sectorDegrees;
    if (max == color.b)
        return (color.r - color.g) / spread * sectorDegrees + 4 * sectorDegrees;
    // A red that leans to blue comes out negative, and the full turn lifts it back into the
    // circle.
    return (color.g - color.b) / spread * sectorDegrees + (color.b > color.g ? fullTurn : 0);
}

float LerpHue(const HSBColor& from, const HSBColor& to, float t)
{
    if (from.s() == 0)
        return to.h();
    if (to.s() == 0)
        return from.h();
    return Repeat(LerpAngle(from.h() * fullTurn, to.h() * fullTurn, t), fullTurn) / fullTurn;
}

}

HSBColor HSBColor::FromColor(Color color)
{
    const float max = GetBrightness(color);
    // Saturation is divided by max below, so black must leave here.
    if (max <= 0)
        return {0, 0, 0, color.a};
    const float spread = max - std::min({color.r, color.g, color.b});
    return {HueDegrees(color, max, spread) * (1 / fullTurn), spread / max, max, color.a};
}

Color HSBColor::ToColor(bool smooth) const
{
    const auto finish = [this](float r, float g, float b) { return Color{Clamp01(r), Clamp01(g), Clamp01(b), _a}; };
    const float degrees = _h * fullTurn;
    if (_s == 0)
        return finish(_b, _b, _b);
    if (degrees > fullTurn)
        return finish(0, 0, 0);

    const float max = _b;
    const float spread = _b * _s;
    const float min = max - spread;
    // A hue of exactly 1 gives sector 6. Clamped to 5, it has travelled 0 and comes out red, like
    // hue 0.
    const int sector = Clamp(FloorToInt(degrees / sectorDegrees), 0, sectorCount - 1);
    const float start = static_cast<float>(sector) * sectorDegrees;
    // The moving channel rises in even sectors and falls in odd ones. 90 degrees lies in sector 1
    // and has travelled 60 + 60 - 90 = 30, so at full saturation and brightness the linear result
    // is (0.5, 1, 0).
    const float travelled = sector % 2 == 0 ? degrees - start : start + sectorDegrees - degrees;
    const float linear = min + travelled * spread / sectorDegrees;
    const float moving = smooth ? Smooth(linear) : linear;

    const std::array bySector{finish(max, moving, min), finish(moving, max, min), finish(min, max, moving),
                              finish(min, moving, max), finish(moving, min, max), finish(max, min, moving)};
    return bySector[sector];
}

HSBColor HSBColor::Lerp(const HSBColor& from, const HSBColor& to, float t)
{
    const float brightness = Vantra::Lerp(from._b, to._b, t);
    const float alpha = Vantra::Lerp(from._a, to._a, t);
    // A fade from or to black keeps the other end's hue and saturation throughout, and only
    // brightness and alpha move.
    if (from._b == 0)
        return {to._h, to._s, brightness, alpha};
    if (to._b == 0)
        return {from._h, from._s, brightness, alpha};
    return {LerpHue(from, to, t), Vantra::Lerp(from._s, to._s, t), brightness, alpha};
}

float HSBColor::Smooth(float value)
{
    return EasingFunctions::EaseInOutQuad(value);
}

std::string HSBColor::ToString() const
{
    return "H:" + FloatText(_h) + " S:" + FloatText(_s) + " B:" + FloatText(_b);
}

}
