/*
 * Converts between UTF-8 and UTF-32, copying valid stretches whole and replacing what is broken.
 */
#include "engine/text/Utf8.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

namespace Vantra::Utf8
{

std::u32string Decode(std::string_view text)
{
    std::u32string characters;
    for (auto next = text.begin(); next != text.end();)
    {
        const auto validEnd = utf8::find_invalid(next, text.end());
        utf8::utf8to32(next, validEnd, std::back_inserter(characters));
        if (validEnd == text.end())
            break;
        characters += replacement;
        // Skipping the continuation bytes left over keeps one broken sequence to one replacement:
        // E2 82 41 gives U+FFFD, then A.
        next = std::find_if_not(validEnd + 1, text.end(), IsContinuation);
    }
    return characters;
}

std::string Encode(std::u32string_view characters)
{
    std::string text;
    utf8::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

}
