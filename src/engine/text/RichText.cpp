/*
 * Turns a text with tags into characters that each carry the markup in force where they stand.
 * Parse walks the decoded text once, offers each candidate tag to OpenTags and keeps it as plain
 * characters when it is refused. OpenTags has a stack for each kind of tag, and the tops of the
 * stacks make up the current markup. WithTagsClosed runs the same parse just for the stacks it
 * leaves behind, so both agree on which tags count.
 */
#include "engine/text/RichText.h"

#include "engine/core/TryParse.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace Vantra
{

namespace
{

// Bounds the search for a tag's end, so that a text of nothing but '<' stays cheap.
constexpr std::size_t maxTagLength = 32;
constexpr float maxSizePercent = 1000;

std::optional<TextAlignment> ParseAlignment(std::string_view value)
{
    // Unsigned, because std::tolower is undefined for the negative values that bytes of UTF-8 have
    // where char is signed.
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const auto& [name, alignment] : NamesOf(TextAlignment()))
    {
        if (std::ranges::equal(name, value, sameLetter))
            return alignment;
    }
    return std::nullopt;
}

std::optional<float> ParseScale(std::string_view value)
{
    if (!value.ends_with('%'))
        return std::nullopt;
    // What is no number becomes 0 and so fails the range check below. "60%" gives 0.6, "0%" and
    // "1001%" give nothing.
    const float percent = TryParse<float>(value.substr(0, value.size() - 1)).value_or(0);
    return percent > 0 && percent <= maxSizePercent ? std::optional(percent / 100) : std::nullopt;
}

// Each kind of tag nests by itself, so "<b><i></b></i>" closes both.
template <class Value>
class TagStack
{
public:
    std::optional<Value> top() const { return values.empty() ? std::nullopt : std::optional(values.back()); }

    // False when the tag has no effect, and so stays text.
    bool Apply(bool closes, std::optional<Value> value)
    {
        // Closing needs an open tag, opening needs a value that could be read. A refusal leaves
        // the stack as it was.
        if (closes ? values.empty() : !value)
            return false;
        closes ? values.pop_back() : values.push_back(*value);
        return true;
    }

private:
    std::vector<Value> values;
};

class OpenTags
{
public:
    Markup markup() const
    {
        // Just the innermost tag of a kind counts, so sizes do not multiply: 50% inside 200% gives
        // 0.5.
        return {bold.top().has_value(), italic.top().has_value(), scale.top().value_or(1), color.top(),
                alignment.top()};
    }

    // `tag` is what stands between the angle brackets.
    bool Apply(std::string_view tag)
    {
        const bool closes = tag.starts_with('/');
        tag.remove_prefix(closes);
        if (tag == "b" || tag == "i")
            return (tag == "b" ? bold : italic).Apply(closes, true);

        // A closing tag is not split, so "/color=red" matches no name and is refused.
        const auto equals = closes ? std::string_view::npos : tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        std::string_view value = equals == std::string_view::npos ? "" : tag.substr(equals + 1);
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
            value = value.substr(1, value.size() - 2);

        if (name == "color")
            return color.Apply(closes, Color::FromHex(value));
        if (name == "size")
            return scale.Apply(closes, ParseScale(value));
        return name == "align" && alignment.Apply(closes, ParseAlignment(value));
    }

private:
    TagStack<bool> bold;
    TagStack<bool> italic;
    TagStack<float> scale;
    TagStack<Color> color;
    TagStack<TextAlignment> alignment;
};

// Leaves in `tags` those that are still open at the end.
std::vector<StyledCharacter> Parse(std::string_view text, bool readTags, OpenTags& tags)
{
    const std::u32string decoded = Utf8::Decode(text);
    std::vector<StyledCharacter> characters;
    Markup markup;
    for (std::u32string_view rest = decoded; !rest.empty();)
    {
        // Both brackets must lie within 32 characters, which leaves 30 for the tag itself. An
        // empty "<>" stays text as well.
        const auto end = readTags && rest.front() == U'<' ? rest.substr(0, maxTagLength).find(U'>') : rest.npos;
        const std::string tag = end == rest.npos ? "" : Utf8::Encode(rest.substr(1, end - 1));
        if (tag == "br")
            characters.push_back({U'\n', markup});
        else if (!tag.empty() && tags.Apply(tag))
            markup = tags.markup();
        else
        {
            // Takes one character of a refused tag, so that a tag starting inside it is still
            // found: "<<b>" gives a '<' and then turns bold on.
            characters.push_back({rest.front(), markup});
            rest.remove_prefix(1);
            continue;
        }
        rest.remove_prefix(end + 1);
    }
    return characters;
}

}

std::vector<StyledCharacter> ParseRichText(std::string_view text, bool readTags)
{
    OpenTags tags;
    return Parse(text, readTags, tags);
}

std::string WithTagsClosed(std::string_view text)
{
    OpenTags tags;
    Parse(text, true, tags);

    std::string closed(text);
    for (const std::string_view closing : {"/b", "/i", "/color", "/size", "/align"})
    {
        // Each round pops one tag until the stack is empty: "<b><b>x" gains "</b></b>".
        while (tags.Apply(closing))
            closed.append("<").append(closing).append(">");
    }
    return closed;
}

}
