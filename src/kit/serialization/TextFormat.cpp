/*
 * Turns text into a tree of entries in a single pass, without going back. ParseText finds the
 * first opening brace and hands the rest to a Parser, whose ParseStruct and ParseEntry call each
 * other for nested structures. They share one view of the unread text, which shrinks as characters
 * are taken. False from either means that the text ran out, and it travels up to the root,
 * dropping the unfinished child at each level.
 */
#include "kit/serialization/TextFormat.h"

#include "kit/utilities/text/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace Zerith
{

using namespace Serializator;

namespace
{

// The last character goes whatever it is.
std::string UnquotedKey(std::string key)
{
    return key.size() >= 2 && key.front() == quoteChar ? key.substr(1, key.size() - 2) : key;
}

std::string UnquotedValue(std::string_view raw)
{
    const std::string_view value = Trim(raw);
    const bool quoted = value.size() >= 2 && value.front() == quoteChar && value.back() == quoteChar;
    // Trimming comes before the quotes go, so spaces inside them survive: ` " a " ` gives ` a `.
    return std::string(quoted ? value.substr(1, value.size() - 2) : value);
}

class Parser
{
public:
    explicit Parser(std::string_view text) : rest(text) {}

    // Starts after the opening brace. False when the text ends first.
    bool ParseStruct(TextEntry& structure, int depth)
    {
        // The root is level 1, so 256 levels pass and the next one throws. This bounds the
        // recursion, which would otherwise go as deep as the text asks.
        if (depth > maxTextDepth)
            throw FormatError(fmt::format("The text is nested more than {} levels deep", maxTextDepth));

        while (!rest.empty())
        {
            if (Accept(closeBracket))
                return true;
            if (rest.front() == entrySeparatorChar || IsWhiteSpace(rest.front()))
            {
                Take();
                continue;
            }
            TextEntry child;
            // A brace here opens a structure without a key. One that follows a colon is handled in
            // ParseEntry, which fills the keyed entry itself.
            if (!(Accept(openBracket) ? ParseStruct(child, depth + 1) : ParseEntry(child, depth)))
                return false;
            structure.childs.push_back(std::move(child));
        }
        return false;
    }

    std::string_view rest;

private:
    enum class State
    {
        Key,
        KeyComplete,
        Value
    };

    // An entry that ends before any colon has no key. False when the text ends first.
    bool ParseEntry(TextEntry& entry, int depth)
    {
        State state = State::Key;
        std::string text;
        bool inQuotes = false;
        while (!rest.empty())
        {
            // Comes before every other test, so an escaped quote, comma or brace is plain text and
            // does not switch `inQuotes`.
            if (rest.front() == screenChar)
            {
                TakeEscaped(text);
                continue;
            }
            // The character is left unread, because the code after the loop must still see which
            // one it was. Inside quotes both are ordinary text.
            if (!inQuotes && (rest.front() == entrySeparatorChar || rest.front() == closeBracket))
                break;

            const char character = Take();
            inQuotes ^= character == quoteChar;
            if (state == State::Key && character == keyValueSeparatorChar && !inQuotes)
            {
                // For `"size":"11x13"` the text so far is `"size"` with its quotes. The exchange
                // empties it, so that the value starts afresh.
                entry.key = UnquotedKey(std::exchange(text, {}));
                state = State::KeyComplete;
            }
            else if (state == State::KeyComplete && character == openBracket)
            {
                ParseStruct(entry, depth + 1);
                break;
            }
            else if (state != State::KeyComplete || !IsWhiteSpace(character))
            {
                text += character;
                // The first character that is not white space starts the value, and later spaces
                // then count: `a: b c` gives "b c". A list element never leaves Key, so its text
                // becomes the value.
                state = state == State::Key ? State::Key : State::Value;
            }
        }
        if (rest.empty())
            return false;

        // Set even when nothing was read: `"nothing":,` has an empty value, not a missing one, and
        // so has a keyed structure.
        entry.value = UnquotedValue(text);
        // The next character ends the entry, whatever it is. Only a closing brace still counts for the structure.
        if (rest.front() != closeBracket)
            Take();
        return true;
    }

    // A backslash is never stored, however many there are.
    void TakeEscaped(std::string& text)
    {
        rest.remove_prefix(std::min(rest.find_first_not_of(screenChar), rest.size()));
        if (!rest.empty())
            text += Take();
    }

    char Take()
    {
        const char character = rest.front();
        rest.remove_prefix(1);
        return character;
    }

    bool Accept(char character)
    {
        const bool isNext = rest.starts_with(character);
        if (isNext)
            Take();
        return isNext;
    }
};

}

const TextEntry* TextEntry::Find(std::string_view childKey) const
{
    const auto found =
        std::ranges::find_if(childs, [childKey](const TextEntry& child) { return child.key == childKey; });
    return found == childs.end() ? nullptr : &*found;
}

std::string TextEntry::ToString() const
{
    return fmt::format("{}: {} (+{})", key.value_or("<null>"), value.value_or("<null>"), childs.size());
}

ParsedText ParseText(std::string_view text)
{
    ParsedText parsed;
    const auto start = text.find(openBracket);
    if (start == std::string_view::npos)
        return parsed;

    Parser parser(text.substr(start + 1));
    const bool closed = parser.ParseStruct(parsed.root, 1);
    // The parser's rest now begins after the root's closing brace, so anything but white space
    // there, or before the opening one, makes the text not whole.
    parsed.whole = closed && Trim(text.substr(0, start)).empty() && Trim(parser.rest).empty();
    return parsed;
}

}
