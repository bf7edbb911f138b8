#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Zerith
{

class RegexError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct RegexMatch
{
    struct NamedGroup
    {
        std::string name;
        std::string text;
    };

    // In bytes.
    std::size_t position = 0;
    std::string text;
    std::vector<NamedGroup> groups;

    std::size_t end() const { return position + text.size(); }
    // Empty for a group that took no part in the match, or that the pattern does not have.
    std::string Group(std::string_view name) const;
};

// A PCRE2 pattern over UTF-8 text, not anchored. Cheap to copy and usable from any thread. A pattern that does not
// compile throws RegexError, and so does a search that backtracks too much, rather than hang.
class Regex
{
public:
    explicit Regex(std::string_view pattern);

    // The first match at or after the byte `from`.
    std::optional<RegexMatch> Match(std::string_view text, std::size_t from = 0) const;
    std::vector<RegexMatch> Matches(std::string_view text) const;
    bool IsMatch(std::string_view text) const { return Match(text).has_value(); }

    // Every match. The replacement is taken literally.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string Replace(std::string_view text, const std::function<std::string(const RegexMatch&)>& replacement) const;
    // What lies between the matches, empty pieces included.
    std::vector<std::string> Split(std::string_view text) const;

private:
    struct Compiled;

    std::shared_ptr<const Compiled> compiled;
};

}
