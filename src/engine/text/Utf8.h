#pragma once

#include <string>
#include <string_view>

namespace Vantra::Utf8
{

inline constexpr char32_t replacement = 0xFFFD;

// Each broken sequence becomes the replacement character.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}
