#pragma once

#include <string>
#include <string_view>

namespace Vantra::Utf8
{

inline constexpr char32_t replacement = 0xFFFD;

// Whether the byte belongs to a character that an earlier one began.
constexpr bool IsContinuation(char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Each broken sequence becomes the replacement character.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}
