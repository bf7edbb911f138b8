#include "kit/utilities/colors/Colors.h"

#include "kit/utilities/text/NumberText.h"

#include <fmt/core.h>

#include <algorithm>

namespace Zerith
{

namespace
{

constexpr float fullChannel = 255;

}

float GetBrightness(Color color)
{
    return std::max({color.r, color.g, color.b});
}

Color Brightness(Color color, float brightness)
{
    const float wanted = Clamp01(brightness);
    const float mean = (color.r + color.g + color.b) / 3;
    if (mean == 0)
        return {wanted, wanted, wanted, color.a};
    return {color.r * wanted / mean, color.g * wanted / mean, color.b * wanted / mean, color.a};
}

int ChannelToInt(float channel)
{
    return RoundToInt(channel * fullChannel);
}

float ChannelToFloat(int channel)
{
    return static_cast<float>(channel) / fullChannel;
}

std::string ToHex(Color color)
{
    std::string text;
    for (const float channel : {color.r, color.g, color.b, color.a})
        text += fmt::format("{:02X}", static_cast<unsigned>(ChannelToInt(channel)));
    return text;
}

Color FromHex(std::string_view text)
{
    constexpr std::size_t digits = 8;
    const auto color = Color::FromHex("#" + std::string(text.substr(0, digits)));
    if (!color || text.size() < digits)
        throw FormatError(fmt::format("\"{}\" is not a colour written as RRGGBBAA", text));
    return *color;
}

}
