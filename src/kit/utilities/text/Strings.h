#pragma once

#include "kit/Kit.h"
#include "kit/utilities/text/NumberText.h"

#include <compare>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zerith
{

template <class Text>
bool IsNullOrEmpty(const std::optional<Text>& text)
{
    return !text || text->empty();
}

constexpr bool IsWhiteSpace(char character)
{
    return character == ' ' || (character >= '\t' && character <= '\r');
}

std::string_view Trim(std::string_view text);
// Empty pieces are kept. The views point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Only the ASCII letters change.
std::string ToLower(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

// The order of the invariant culture, as a dictionary has it: white space, punctuation and symbols, digits, letters,
// then what lies beyond ASCII by code point. Case decides only between texts that are otherwise equal, lower first.
std::weak_ordering CompareInvariant(std::string_view first, std::string_view second);

struct InvariantLess
{
    bool operator()(std::string_view first, std::string_view second) const
    {
        return CompareInvariant(first, second) < 0;
    }
};
// In both, bytes that are not UTF-8 become the replacement character.
std::string ToValidUtf8(std::string_view text);
std::u16string ToUtf16(std::string_view text);
// For a log line that quotes a damaged file: control characters become '?' as well.
std::string ToPrintable(std::string_view text);

// The text form of a text, a number, anything with ToString, or an optional one of these.
template <class T>
std::string ToText(const T& value)
{
    if constexpr (std::convertible_to<const T&, std::string_view>)
        return std::string(std::string_view(value));
    else if constexpr (std::same_as<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::same_as<T, char>)
        return std::string(1, value);
    else if constexpr (std::integral<T>)
        return std::to_string(value);
    else if constexpr (std::floating_point<T>)
        return FloatText(static_cast<float>(value));
    else if constexpr (requires { value.has_value(); })
        return value ? ToText(*value) : "";
    else
        return value.ToString();
}

template <class Range>
std::string Join(const Range& values, std::string_view separator = {})
{
    std::string text;
    std::string_view before;
    for (const auto& value : values)
    {
        text.append(before).append(ToText(value));
        before = separator;
    }
    return text;
}

struct FormatArgument
{
    template <class T>
    explicit FormatArgument(const T& value) : text(ToText(value))
    {
        if constexpr (std::is_arithmetic_v<T>)
            number = static_cast<double>(value);
    }

    std::string text;
    std::optional<double> number;
};

std::string FormatArguments(std::string_view text, std::initializer_list<FormatArgument> values);

// For format texts that come from content: "{0}", "{0:F1}" for fixed decimals, "{{" and "}}". Throws FormatError.
template <class... Values>
std::string FormatText(std::string_view text, const Values&... values)
{
    return FormatArguments(text, {FormatArgument(values)...});
}

// Replaces every "{key}" and leaves other placeholders alone.
template <class Value>
std::string FormatReplace(std::string_view text, std::string_view key, const Value& replacement)
{
    return key.empty() ? std::string(text) : ReplaceAll(text, "{" + std::string(key) + "}", ToText(replacement));
}

// "LevelPattern" becomes "Level Pattern".
std::string NameFormat(std::string_view name);
std::string NameFormat(std::string_view name, std::string_view prefix, std::string_view suffix, bool addSpaces);

// "Data/archive.tar.gz" gives "archive.tar".
std::string NameWithoutExtension(std::string_view path);

// A weak 15-bit hash. Keyed random draws use MyUtils::CheckSum instead.
std::int64_t CheckSum(std::string_view text);

}
