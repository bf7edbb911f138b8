/*
 * Converts colours between floats, bytes and hex text, with Color32 as the step between the other
 * two.
 */
#include "engine/core/Color.h"

#include "engine/core/TryParse.h"

#include <fmt/core.h>

namespace Vantra
{

std::optional<Color> Color::FromHex(std::string_view text)
{
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha))
        return std::nullopt;

    const auto digits = TryParse<std::uint32_t>(text.substr(1), 16);
    if (!digits)
        return std::nullopt;
    // Six digits get an opaque alpha: "#FF8000" parses to 0xFF8000 and becomes 0xFF8000FF, so red
    // is in the top byte either way.
    const std::uint32_t bits = hasAlpha ? *digits : *digits << 8 | 0xFF;

    const auto channel = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return Color32{channel(24), channel(16), channel(8), channel(0)}.ToColor();
}

std::string Color::ToHex() const
{
    const Color32 bytes = Color32::From(*this);
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

Color32 Color32::From(Color color)
{
    // Clamped first, as 1.5 would otherwise give a number above 255, which does not fit.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}
