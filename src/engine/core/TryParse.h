#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace Vantra
{

// Nothing unless the whole text is one finite number that fits: no white space, no plus sign, the same in every locale.
// An integer may be given a base.
template <class Number, class... Base>
std::optional<Number> TryParse(std::string_view text, Base... base)
{
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
    return error == std::errc() && stop == end && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}
