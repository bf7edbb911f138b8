/*
 * Text helpers that work on bytes, with ASCII rules of their own instead of the locale's. Trim,
 * Split and WithoutByteOrderMark return views into the caller's text, which must outlive them; the
 * other functions that return text build new strings. FormatArguments and NameFormat run on Regex,
 * while ToPrintable and ToUtf16 first pass through ToValidUtf8, so damaged input does not stop
 * them.
 */
#include "kit/utilities/text/Strings.h"

#include "kit/utilities/random/ZRandom.h"
#include "kit/utilities/text/Regex.h"

#include <fmt/core.h>
#include <utf8.h>

#include <algorithm>

namespace Zerith
{

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    // Cuts the handled front off text each round. The rest is pushed even when empty, so the
    // result has at least one piece.
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator))
    {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty from is found at 0 every time without shortening text, so it ends the loop at once.
    // Replaced text is not searched again: "aaa" with "aa" to "b" gives "ba".
    for (auto found = text.find(from); found != std::string_view::npos && !from.empty(); found = text.find(from))
    {
        result.append(text, 0, found).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text)
{
    std::string lowered(text);
    for (char& character : lowered)
    {
        if (character >= 'A' && character <= 'Z')
            character += 'a' - 'A';
    }
    return lowered;
}

namespace
{

// In the invariant culture's order.
constexpr std::string_view symbolOrder = R"(_-,;:!?.'"()[]{}@*/\&#%`^+<=>|~$)";

constexpr bool IsUpper(unsigned char character)
{
    return character >= 'A' && character <= 'Z';
}

// Puts each kind of byte in a band of its own, 0x100 apart, so kinds never mix. Both 'B' and 'b'
// weigh 0x300 + 98, which leaves case to the second pass.
int PrimaryWeight(unsigned char character)
{
    constexpr int symbols = 0x100;
    constexpr int digits = 0x200;
    constexpr int letters = 0x300;
    constexpr int beyondAscii = 0x400;
    if (character >= 0x80)
        return beyondAscii + character;
    if (character >= '0' && character <= '9')
        return digits + character;
    if (IsUpper(character))
        return letters + character + ('a' - 'A');
    if (character >= 'a' && character <= 'z')
        return letters + character;
    if (const auto at = symbolOrder.find(static_cast<char>(character)); at != std::string_view::npos)
        return symbols + static_cast<int>(at);
    // White space and control characters.
    return character;
}

}

std::weak_ordering CompareInvariant(std::string_view first, std::string_view second)
{
    // UTF-8 keeps the order of code points, byte by byte.
    const auto compare = [&](auto weight) {
        return std::lexicographical_compare_three_way(
            first.begin(), first.end(), second.begin(), second.end(), [&](char a, char b) {
                return weight(static_cast<unsigned char>(a)) <=> weight(static_cast<unsigned char>(b));
            });
    };
    if (const auto order = compare(PrimaryWeight); order != 0)
        return order;
    // Reached only when the texts differ in case at most. False sorts before true, so "a" comes
    // before "A", yet "A" before "b".
    return compare(IsUpper);
}

std::string_view WithoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

std::string ToValidUtf8(std::string_view text)
{
    return utf8::replace_invalid(text);
}

std::string ToPrintable(std::string_view text)
{
    std::string printable = ToValidUtf8(text);
    // Runs on bytes without hurting longer characters, whose UTF-8 bytes are all 0x80 or above.
    std::ranges::replace_if(printable, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; }, '?');
    return printable;
}

std::u16string ToUtf16(std::string_view text)
{
    return utf8::utf8to16(ToValidUtf8(text));
}

std::string FormatArguments(std::string_view text, std::initializer_list<FormatArgument> values)
{
    // The doubled braces come first, so "{{" is not read as two stray ones. The last alternative
    // catches a stray brace, which has no index and throws below. Six digits at most keep ParseInt
    // in range.
    static const Regex placeholder(R"(\{\{|\}\}|\{(?<index>\d{1,6})(?::[Ff](?<decimals>\d{1,2}))?\}|[{}])");
    return placeholder.Replace(text, [&](const RegexMatch& match) {
        if (match.text == "{{" || match.text == "}}")
            return match.text.substr(1);
        const std::string index = match.Group("index");
        if (index.empty() || ParseInt(index) >= std::ssize(values))
            throw FormatError(fmt::format("The text \"{}\" has a placeholder that cannot be filled", text));

        const FormatArgument& value = values.begin()[ParseInt(index)];
        const std::string decimals = match.Group("decimals");
        // With 3 as the value, "{0:F1}" gives "3.0". Decimals asked of a text are ignored.
        return value.number && !decimals.empty() ? fmt::format("{:.{}f}", *value.number, ParseInt(decimals))
                                                 : value.text;
    });
}

std::string NameFormat(std::string_view name)
{
    // Matches the empty spot between a small and a capital letter, so a space goes in and no
    // letter is lost; "ABTest" has no such spot.
    static const Regex wordBoundary("(?<=[a-z])(?=[A-Z])");
    return wordBoundary.Replace(name, " ");
}

std::string NameFormat(std::string_view name, std::string_view prefix, std::string_view suffix, bool addSpaces)
{
    if (name.starts_with(prefix))
        name.remove_prefix(prefix.size());
    if (name.ends_with(suffix))
        name.remove_suffix(suffix.size());
    return addSpaces ? NameFormat(name) : std::string(name);
}

std::string NameWithoutExtension(std::string_view path)
{
    const std::string_view name = Split(path, '/').back();
    // Without a dot rfind gives npos, and substr keeps the whole name.
    return std::string(name.substr(0, name.rfind('.')));
}

std::int64_t CheckSum(std::string_view text)
{
    std::int64_t sum = ZRandom::c;
    // Each unit multiplies the result so far, so a zero would wipe out what came before; it counts
    // as -1.
    for (const char16_t unit : ToUtf16(text))
        sum = ZRandom::Step(sum * (unit == 0 ? -1 : unit));
    return sum;
}

}
