/*
 * Turns scalars into short texts and back. PackValue picks a Pack overload and hands its text to
 * the Writer, while UnpackValue passes the entry's text to the Unpack specialization for the type.
 * Composite values are joined with an x or a dot, and both directions must use the same separator.
 * Depending on the type, a text that does not fit throws, gives an empty optional or falls back to
 * a default such as zero; Reader records the first two as failures.
 */
#include "kit/serialization/ScalarPackers.h"

#include "kit/serialization/Writer.h"
#include "kit/utilities/colors/Colors.h"
#include "kit/utilities/text/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace Zerith
{

namespace
{

constexpr std::string_view trueValue = "1";
constexpr std::string_view falseValue = "0";
constexpr char axisSeparator = 'x';
constexpr char partSeparator = '.';

template <class Number, std::size_t count>
std::string Joined(const Number (&parts)[count], char separator)
{
    // The one-character view points at the parameter, which lives until Join has returned.
    return Join(parts, {&separator, 1});
}

std::string Pack(bool value)
{
    return std::string(value ? trueValue : falseValue);
}

std::string Pack(std::uint8_t value)
{
    return fmt::format("{:X}", value);
}

std::string Pack(Vector2 value)
{
    return Joined({value.x, value.y}, axisSeparator);
}

std::string Pack(Vector3 value)
{
    return Joined({value.x, value.y, value.z}, axisSeparator);
}

std::string Pack(Quaternion value)
{
    return Joined({value.x, value.y, value.z, value.w}, axisSeparator);
}

std::string Pack(int2 value)
{
    return Joined({value.X(), value.Y()}, axisSeparator);
}

std::string Pack(Color value)
{
    return Joined({ChannelToInt(value.r), ChannelToInt(value.g), ChannelToInt(value.b), ChannelToInt(value.a)},
                  partSeparator);
}

std::string Pack(const ZRandom& value)
{
    // The second part is written only when last has moved away from the seed: seed 42 with last 42
    // gives "42", with last 7 it gives "42.7".
    return value.last == value.seed() ? ToText(value.seed()) : Joined({value.seed(), value.last}, partSeparator);
}

// Numbers, texts and ranges are stored in their own text forms.
template <class T>
std::string Pack(const T& value)
{
    return ToText(value);
}

std::pair<std::string_view, std::string_view> SplitAxes(std::string_view text)
{
    // The last separator divides the text, so "11x13" gives "11" and "13".
    const auto separator = text.rfind(axisSeparator);
    if (separator == std::string_view::npos)
        throw FormatError(fmt::format("\"{}\" is not a pair written as 1x2", text));
    return {text.substr(0, separator), text.substr(separator + 1)};
}

// All zero when the number of parts is wrong.
template <std::size_t count>
std::array<float, count> ParseParts(std::string_view text, char separator, float (*parse)(std::string_view))
{
    std::array<float, count> numbers{};
    // With three parts wanted, "1.5x2x3" gives 1.5, 2 and 3, while "1.5x2" leaves all three at
    // zero. That still counts as a successful read, so IsIntact does not notice it.
    if (const auto parts = Split(text, separator); parts.size() == count)
        std::ranges::transform(parts, numbers.begin(), parse);
    return numbers;
}

// A number beyond its type, as a file edited by hand may hold, becomes the nearest that fits, and its owner brings that
// into its own range as it would any other.
template <class Number>
Number ParseSaturated(std::string_view text, Number (*parse)(std::string_view))
{
    try
    {
        return parse(text);
    }
    catch (const std::overflow_error&)
    {
        // The size of the number is lost with the exception, so the sign alone picks the limit:
        // for an int, an overflowing text that starts with a minus becomes -2147483648, any other
        // 2147483647. Other exceptions pass through to the caller.
        return Trim(text).starts_with('-') ? std::numeric_limits<Number>::min() : std::numeric_limits<Number>::max();
    }
}

// Declared without a body, so a type instantiated at the end of the file without a specialization
// here does not build.
template <class T>
std::optional<T> Unpack(std::string_view text);

template <>
std::optional<int> Unpack(std::string_view text)
{
    // ParseInt is also called with a base elsewhere, so the lambda gives it the one-argument form
    // that ParseSaturated expects.
    return ParseSaturated<int>(text, [](std::string_view digits) { return ParseInt(digits); });
}

template <>
std::optional<std::uint8_t> Unpack(std::string_view text)
{
    const int value = ParseInt(text, 16);
    // A byte is not saturated as an int is: "FF" gives 255, but "100" is 256 and throws. The
    // reader then leaves the value at its blank, zero.
    if (!std::in_range<std::uint8_t>(value))
        throw std::overflow_error(fmt::format("\"{}\" does not fit in a byte", text));
    return value;
}

template <>
std::optional<IntRange> Unpack(std::string_view text)
{
    return IntRange::Parse(text);
}

template <>
std::optional<std::int64_t> Unpack(std::string_view text)
{
    return ParseSaturated(text, ParseLong);
}

template <>
std::optional<float> Unpack(std::string_view text)
{
    return ParseFloat(text);
}

template <>
std::optional<FloatRange> Unpack(std::string_view text)
{
    return FloatRange::Parse(text);
}

// Only a structure gets here without a text.
template <>
std::optional<std::string> Unpack(std::string_view text)
{
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

template <>
std::optional<bool> Unpack(std::string_view text)
{
    // Any other text reads as false and is not a failure.
    return text == trueValue;
}

template <>
std::optional<Vector2> Unpack(std::string_view text)
{
    const auto [x, y] = SplitAxes(text);
    return Vector2{ParseFloat(x), ParseFloat(y)};
}

template <>
std::optional<Vector3> Unpack(std::string_view text)
{
    const auto [x, y, z] = ParseParts<3>(text, axisSeparator, ParseFloat);
    return Vector3{x, y, z};
}

template <>
std::optional<Quaternion> Unpack(std::string_view text)
{
    const auto [x, y, z, w] = ParseParts<4>(text, axisSeparator, ParseFloat);
    return Quaternion{x, y, z, w};
}

template <>
std::optional<int2> Unpack(std::string_view text)
{
    const auto [x, y] = SplitAxes(text);
    return int2{ParseInt(x), ParseInt(y)};
}

template <>
std::optional<Color> Unpack(std::string_view text)
{
    const auto parseChannel = [](std::string_view part) { return ChannelToFloat(ParseInt(part)); };
    const auto [r, g, b, a] = ParseParts<4>(text, partSeparator, parseChannel);
    return Color{r, g, b, a};
}

template <>
std::optional<ZRandom> Unpack(std::string_view text)
{
    // A lone part is both front and back, so "42" restores seed and last as 42, and "42.7" as 42
    // and 7. This mirrors the short form that Pack writes. More than two parts fail the read.
    const auto parts = Split(text, partSeparator);
    const std::int64_t seed = ParseLong(parts.front());
    if (parts.size() > 2)
        return std::nullopt;
    return ZRandom(seed, ParseLong(parts.back()));
}

}

template <class T, bool isForgiving>
void ScalarPacker<T, isForgiving>::PackValue(const T& value, Writer& writer)
{
    // Exact overloads win over the Pack template, so a byte is written in hexadecimal, while an
    // int, which would need a conversion to reach one, goes to ToText.
    writer.AddScreened(Pack(value));
}

template <class T, bool isForgiving>
std::optional<T> ScalarPacker<T, isForgiving>::UnpackValue(const TextEntry& entry)
{
    return Unpack<T>(entry.text());
}

// The two functions are defined only in this file, so a scalar type needs a line here to be usable
// elsewhere. The flag must match the alias in the header, because ScalarPacker<int> and
// ScalarPacker<int, true> are different classes.
template struct ScalarPacker<int, true>;
template struct ScalarPacker<std::uint8_t, true>;
template struct ScalarPacker<IntRange, true>;
template struct ScalarPacker<std::int64_t>;
template struct ScalarPacker<float>;
template struct ScalarPacker<FloatRange, true>;
template struct ScalarPacker<std::string>;
template struct ScalarPacker<bool>;
template struct ScalarPacker<Vector2>;
template struct ScalarPacker<Vector3>;
template struct ScalarPacker<Quaternion>;
template struct ScalarPacker<int2>;
template struct ScalarPacker<Color>;
template struct ScalarPacker<ZRandom>;

}
