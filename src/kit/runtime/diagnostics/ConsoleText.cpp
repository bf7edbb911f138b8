/*
 * Wraps console text in rich-text tags. The four named styles pass a fixed colour and weight to
 * ColorizeText, which builds the tags from the inside out: italic, bold, then colour.
 */
#include "kit/runtime/diagnostics/ConsoleText.h"

#include <fmt/core.h>

namespace Zerith::ConsoleText
{

namespace
{

constexpr Color warningColor{1, 235 / 255.f, 4 / 255.f};

// Clamping keeps a channel within two hex digits, and the fraction is cut off: 0.5 gives 127.5,
// then 127, written 7F.
int ToByte(float channel)
{
    return TruncateToInt(Clamp01(channel) * 255);
}

}

std::string ColorizeText(std::string_view text, std::optional<Color> color, bool bold, bool italic)
{
    std::string styled(text);
    if (italic)
        styled = "<i>" + styled + "</i>";
    if (bold)
        styled = "<b>" + styled + "</b>";
    if (!color)
        return styled;
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", ToByte(color->r), ToByte(color->g),
                       ToByte(color->b), ToByte(color->a), styled);
}

std::string Error(std::string_view text)
{
    return ColorizeText(text, Color::red, false, true);
}

std::string Success(std::string_view text)
{
    return ColorizeText(text, Color::green, true, false);
}

std::string Alias(std::string_view text)
{
    return ColorizeText(text, Color::cyan);
}

std::string Warning(std::string_view text)
{
    return ColorizeText(text, warningColor, false, true);
}

}
