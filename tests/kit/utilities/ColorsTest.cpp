/*
 * Checks colour conversion, blending and hexadecimal notation, and the easing curves, against
 * values worked out by hand. Hues are stored as a fraction of a full turn, while the table of
 * cases gives them in degrees.
 */
#include "kit/utilities/colors/Colors.h"
#include "kit/utilities/colors/ColorRange.h"
#include "kit/utilities/math/EasingFunctions.h"
#include "kit/utilities/text/NumberText.h"

#include <gtest/gtest.h>

namespace Zerith
{
namespace
{

TEST(HSBColor, EverySectorConvertsBothWays)
{
    // One hue from the middle region of each 60 degree sector, then a grey and a transparent
    // black, which have no hue and report 0, and a half saturated red. Alpha must survive the
    // round trip too.
    const std::pair<const char*, float> cases[] = {{"FF4000FF", 15},  {"BFFF00FF", 75},  {"00FF40FF", 135},
                                                   {"00BFFF80", 195}, {"4000FFFF", 255}, {"FF00BFFF", 315},
                                                   {"808080FF", 0},   {"00000080", 0},   {"804040FF", 0}};
    for (const auto& [hex, degrees] : cases)
    {
        const HSBColor color = ToHSB(FromHex(hex));
        EXPECT_NEAR(color.h() * 360, degrees, 0.1f) << hex;
        EXPECT_EQ(ToHex(color.ToColor()), hex);
    }
    // At 15 degrees green is a quarter of the way up its 60 degree ramp, so the plain conversion
    // gives 0.25. With the flag it gives 0.125, the value of EaseInOutQuad at a quarter.
    EXPECT_NEAR(HSBColor(15 / 360.f, 1, 1).ToColor(true).g, 0.125f, 1e-5f);
    EXPECT_EQ(HSBColor(1, 1, 1).ToColor(), Color::red);
}

TEST(HSBColor, TheHueWrapsAndTakesTheShortWay)
{
    HSBColor color;
    color.SetH(-0.25f);
    EXPECT_EQ(color.h(), 0.75f);
    // From 0.9 to 0.2 the short way is 0.3 across the end of the circle; halfway is 1.05, which
    // wraps to 0.05.
    EXPECT_NEAR(HSBColor::Lerp({0.9f, 1, 1}, {0.2f, 1, 1}, 0.5f).h(), 0.05f, 1e-5f);
    // Black has no hue or saturation worth blending, so both come from the other colour and only
    // the brightness is halfway. White below lacks only the hue, so its saturation does blend.
    EXPECT_EQ(HSBColor::Lerp({0.3f, 0, 0}, {0.6f, 1, 1}, 0.5f).ToString(), "H:0.6 S:1 B:0.5");
    EXPECT_EQ(HSBColor::Lerp({0.3f, 0, 1}, {0.6f, 1, 1}, 0.5f).ToString(), "H:0.6 S:0.5 B:1");
    EXPECT_EQ(ToHex(ColorRange(Color::red, Color::clear).ToGradient().Evaluate(0.5f)), "80000080");
}

TEST(Colors, BrightnessAndHex)
{
    // Channels may go above 1, and alpha is left alone.
    EXPECT_EQ(Brightness(Color::red, 1.5f), (Color{3, 0, 0, 1}));
    EXPECT_EQ(Brightness(Color::clear, 0.5f), (Color{0.5f, 0.5f, 0.5f, 0}));
    // Half of 255 is 127.5, which rounds up to 128, or 80 in hexadecimal.
    EXPECT_EQ(ToHex({1, 0.5f, 0, 1}), "FF8000FF");
    // The alpha digits are required.
    EXPECT_THROW(FromHex("FF8000"), FormatError);
}

TEST(EasingFunctions, RunFromZeroToOneThroughTheirKnownPoints)
{
    using namespace EasingFunctions;
    const struct
    {
        float (*curve)(float);
        float atQuarter;
        float atThreeQuarters;
    } cases[] = {{EaseInQuad, 0.0625f, 0.5625f},          {EaseOutQuad, 0.4375f, 0.9375f},
                 {EaseInOutQuad, 0.125f, 0.875f},         {EaseOutCubic, 0.578125f, 0.984375f},
                 {EaseInOutCubic, 0.0625f, 0.9375f},      {EaseOutQuart, 0.683594f, 0.996094f},
                 {EaseInOutQuart, 0.03125f, 0.96875f},    {EaseOutQuint, 0.762695f, 0.999023f},
                 {EaseInOutQuint, 0.015625f, 0.984375f},  {EaseOutElastic, 1.176777f, 1.005524f},
                 {EaseInElastic, -0.005524f, -0.176777f}, {EaseInOutElastic, -0.014683f, 1.014683f}};
    for (const auto& [curve, atQuarter, atThreeQuarters] : cases)
    {
        // The ends are compared exactly, so that a finished animation stands precisely on its
        // target. In between, the elastic curves leave the range from 0 to 1.
        EXPECT_EQ(curve(0), 0);
        EXPECT_NEAR(curve(0.25f), atQuarter, 1e-5f);
        EXPECT_NEAR(curve(0.75f), atThreeQuarters, 1e-5f);
        EXPECT_EQ(curve(1), 1);
    }
}

}
}
