/*
 * Wraps text in colour and alignment tags for labels.
 */
#include "kit/utilities/text/RichTextString.h"

#include "kit/utilities/colors/Colors.h"

#include <fmt/core.h>

#include <array>
#include <bit>

namespace Zerith::RichTextString
{

std::string Colorize(std::string_view text, Color color)
{
    return fmt::format("<color=#{}>{}</color>", ToHex(color), text);
}

std::string Align(std::string_view text, Alignment alignment)
{
    static constexpr std::array names{"left", "center", "right", "justified", "flush", "geometry"};
    // Each alignment is a single bit, and its position picks the name: Right is 4, bit 2, "right".
    // A value of 0 makes at() throw.
    return fmt::format("<align={}>{}</align>", names.at(std::countr_zero(static_cast<unsigned>(alignment))), text);
}

}
