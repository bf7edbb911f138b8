/*
 * Holds colours as floats for arithmetic and as bytes for compact storage and hex text, with
 * conversions between the two.
 */
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantra
{

// Channels run from 0 to 1. Alpha is not premultiplied.
struct Color
{
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    // Defined below the struct, since a constexpr Color cannot be made while the type is still
    // incomplete.
    static const Color white, black, clear, gray, red, green, blue, yellow, cyan, magenta;

    // "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view text);
    // "#RRGGBBAA".
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // The operators treat alpha like the other channels and do not clamp: white + white is 2
    // throughout, until Color32::From limits it to 255.
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Scales alpha too, so white * 0.5f is also half transparent; WithAlpha can restore the alpha
    // afterwards.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::white{1, 1, 1}, Color::black{0, 0, 0}, Color::clear{0, 0, 0, 0};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::red{1, 0, 0}, Color::green{0, 1, 0}, Color::blue{0, 0, 1};
inline constexpr Color Color::yellow{1, 1, 0}, Color::cyan{0, 1, 1}, Color::magenta{1, 0, 1};

// A colour as bytes.
struct Color32
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    // Transparent by default, unlike Color, whose alpha starts at 1.
    std::uint8_t a = 0;

    // Clamps each channel and rounds it to the nearest byte.
    static Color32 From(Color color);
    // Dividing by 255 and not 256 makes a full byte exactly 1.
    constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

    bool operator==(const Color32&) const = default;
};

}
