#pragma once

#include "engine/core/Color.h"
#include "kit/Kit.h"

#include <string>
#include <string_view>

namespace Zerith
{

constexpr Color Transparent(Color color, float alpha)
{
    return color.WithAlpha(alpha);
}

// The strongest channel.
float GetBrightness(Color color);
// Scales the colour until the mean of its channels is `brightness`. A channel may end above 1.
Color Brightness(Color color, float brightness);

// A channel on the scale of 255, not clamped.
int ChannelToInt(float channel);
float ChannelToFloat(int channel);

// "RRGGBBAA", without a mark. FromHex throws FormatError.
std::string ToHex(Color color);
Color FromHex(std::string_view text);

}
