/*
 * Converts numbers to and from text without consulting the locale. The parsers share one template
 * built on std::from_chars; it turns error codes into exceptions, and TryParseInt turns those into
 * an empty result.
 */
#include "kit/utilities/text/NumberText.h"

#include "kit/utilities/text/Strings.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace Zerith
{

namespace
{

template <class Number, class... Base>
Number ParseNumber(std::string_view text, Base... base)
{
    std::string_view digits = Trim(text);
    // std::from_chars takes no leading plus, so one is dropped here. "+-5" keeps it and is
    // refused, instead of passing as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-"))
        digits.remove_prefix(1);

    Number value{};
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base...);
    // Tested before the range, so "99999999999x" is a FormatError although its digits also
    // overflow.
    if (error == std::errc::invalid_argument || stop != end)
        throw FormatError(fmt::format("\"{}\" is not a number of the expected kind", text));
    if (error == std::errc::result_out_of_range)
        throw std::overflow_error(fmt::format("The number \"{}\" is out of range", text));
    return value;
}

}

std::string FloatText(float value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals zero, so it also gives "0", not "-0".
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

int ParseInt(std::string_view text, int base)
{
    return ParseNumber<int>(text, base);
}

std::int64_t ParseLong(std::string_view text)
{
    return ParseNumber<std::int64_t>(text);
}

float ParseFloat(std::string_view text)
{
    return ParseNumber<float>(text);
}

std::optional<int> TryParseInt(std::string_view text)
{
    try
    {
        return ParseInt(text);
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

}
