#pragma once

#include "engine/core/Color.h"
#include "kit/Kit.h"

#include <string>
#include <string_view>

// Markup for labels. Markup inside the wrapped text stays active.
namespace Zerith::RichTextString
{

enum class Alignment
{
    Left = 1,
    Center = 2,
    Right = 4,
    Justified = 8,
    Flush = 16,
    Geometry = 32
};

std::string Colorize(std::string_view text, Color color);
std::string Align(std::string_view text, Alignment alignment);

}
