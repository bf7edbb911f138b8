/*
 * Wraps PCRE2 in a search over byte positions. The constructor compiles the pattern once into a
 * Compiled, which copies of the Regex share; each search makes its own match data, so searches in
 * several threads do not meet. Matches calls Match repeatedly, and Replace and Split are built on
 * the list it returns. A failed compile or a failed search comes out as RegexError.
 */
#include "kit/utilities/text/Regex.h"

#include "engine/text/Utf8.h"

// Must stand before pcre2.h, which takes the width of its code units from it; 8 makes the plain
// pcre2_ names work on bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/core.h>
#include <pcre2.h>

#include <algorithm>
#include <array>

namespace Zerith
{

namespace
{

// Far more than any honest search of ours takes, and a few milliseconds of work.
constexpr std::uint32_t matchLimit = 200'000;
constexpr std::uint32_t heapLimitKibibytes = 16 * 1024;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// An empty view may hold a null pointer, so PCRE2 gets a real address in that case.
PCRE2_SPTR Bytes(std::string_view text)
{
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

[[noreturn]] void Fail(int code, std::string_view pattern)
{
    std::array<char, 256> reason{};
    pcre2_get_error_message(code, reinterpret_cast<PCRE2_UCHAR*>(reason.data()), reason.size());
    throw RegexError(fmt::format("Pattern \"{}\": {}", pattern, reason.data()));
}

std::uint32_t PatternInfo(const pcre2_code* code, std::uint32_t what)
{
    std::uint32_t value = 0;
    pcre2_pattern_info(code, what, &value);
    return value;
}

// From the end of the text this gives text.size() + 1, which Match refuses, and that ends the loop
// in Matches.
std::size_t NextCharacter(std::string_view text, std::size_t position)
{
    do
        ++position;
    while (position < text.size() && Vantra::Utf8::IsContinuation(text[position]));
    return position;
}

}

struct Regex::Compiled
{
    explicit Compiled(std::string_view source) : pattern(source)
    {
        int error = 0;
        PCRE2_SIZE errorOffset = 0;
        // PCRE2_MATCH_INVALID_UTF lets a search run over text with broken UTF-8, where it would
        // otherwise fail with an error.
        code.reset(pcre2_compile(Bytes(source), source.size(), PCRE2_UTF | PCRE2_MATCH_INVALID_UTF, &error,
                                 &errorOffset, nullptr));
        if (!code)
            Fail(error, source);
        pcre2_set_match_limit(limits.get(), matchLimit);
        pcre2_set_heap_limit(limits.get(), heapLimitKibibytes);

        // A row of the name table is the group's number in two bytes, high one first, and then its name.
        PCRE2_SPTR row = nullptr;
        pcre2_pattern_info(code.get(), PCRE2_INFO_NAMETABLE, &row);
        for (auto left = PatternInfo(code.get(), PCRE2_INFO_NAMECOUNT); left > 0; --left)
        {
            // Bytes 1 and 2 give group 1 * 256 + 2 = 258. The name ends at its zero byte, while
            // rows have a fixed size.
            groupNumbers.emplace_back(reinterpret_cast<const char*>(row + 2), row[0] << 8 | row[1]);
            row += PatternInfo(code.get(), PCRE2_INFO_NAMEENTRYSIZE);
        }
    }

    std::string pattern;
    Owned<pcre2_code> code{nullptr, pcre2_code_free};
    Owned<pcre2_match_context> limits{pcre2_match_context_create(nullptr), pcre2_match_context_free};
    std::vector<std::pair<std::string, std::size_t>> groupNumbers;
};

std::string RegexMatch::Group(std::string_view name) const
{
    const auto found = std::ranges::find(groups, name, &NamedGroup::name);
    return found == groups.end() ? "" : found->text;
}

Regex::Regex(std::string_view pattern) : compiled(std::make_shared<Compiled>(pattern)) {}

std::optional<RegexMatch> Regex::Match(std::string_view text, std::size_t from) const
{
    if (from > text.size())
        return std::nullopt;

    const pcre2_code* const code = compiled->code.get();
    const Owned<pcre2_match_data> data(pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
    const int result = pcre2_match(code, Bytes(text), text.size(), from, 0, data.get(), compiled->limits.get());
    if (result == PCRE2_ERROR_NOMATCH)
        return std::nullopt;
    // Covers the match and heap limits too, so a runaway search throws rather than counting as no
    // match.
    if (result < 0)
        Fail(result, compiled->pattern);

    const PCRE2_SIZE* const bounds = pcre2_get_ovector_pointer(data.get());
    const auto captured = [&](std::size_t group) {
        // In "(x)|(y)" over "y" the first group is unset; its offset must not reach substr, which
        // would throw.
        const PCRE2_SIZE start = bounds[2 * group];
        return start == PCRE2_UNSET ? "" : std::string(text.substr(start, bounds[2 * group + 1] - start));
    };
    RegexMatch match{bounds[0], captured(0)};
    for (const auto& [name, number] : compiled->groupNumbers)
        match.groups.push_back({name, captured(number)});
    return match;
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const
{
    std::vector<RegexMatch> matches;
    std::size_t from = 0;
    while (auto match = Match(text, from))
    {
        // An empty match must still move on, or the loop would find it again forever. "x*" over
        // "ab" matches at 0, 1 and 2, then from is 3 and the search ends. The step is taken before
        // the move below empties match.
        from = match->text.empty() ? NextCharacter(text, match->end()) : match->end();
        matches.push_back(std::move(*match));
    }
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const
{
    return Replace(text, [replacement](const RegexMatch&) { return std::string(replacement); });
}

std::string Regex::Replace(std::string_view text,
                           const std::function<std::string(const RegexMatch&)>& replacement) const
{
    std::string result;
    std::size_t copied = 0;
    for (const RegexMatch& match : Matches(text))
    {
        result.append(text, copied, match.position - copied).append(replacement(match));
        copied = match.end();
    }
    return result.append(text, copied);
}

// Over "a,,b" the pattern "," gives "a", "" and "b"; with no match the whole text is the one
// piece.
std::vector<std::string> Regex::Split(std::string_view text) const
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (const RegexMatch& match : Matches(text))
    {
        pieces.emplace_back(text.substr(start, match.position - start));
        start = match.end();
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

}
