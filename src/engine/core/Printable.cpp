/*
 * Turns text into one printable line by walking it in runs of valid UTF-8. Control characters
 * within a run, and the single byte that ends a broken one, go through AppendEscaped; everything
 * else is copied byte for byte.
 */
#include "engine/core/Printable.h"

#include <fmt/core.h>
#include <utf8.h>

namespace Vantra
{

namespace
{

// Besides the C0 and C1 controls, the characters that change the order or the lines in which a terminal shows text.
bool IsControl(char32_t character)
{
    return character < 0x20 || (character >= 0x7F && character <= 0x9F) || character == 0x2028 || character == 0x2029 ||
           (character >= 0x202A && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069);
}

void AppendEscaped(std::string& line, char32_t character)
{
    switch (character)
    {
    case '\n':
        line += "\\n";
        break;
    case '\r':
        line += "\\r";
        break;
    case '\t':
        line += "\\t";
        break;
    default:
        line += character <= 0xFF ? fmt::format("\\x{:02X}", static_cast<unsigned>(character))
                                  : fmt::format("\\u{:04X}", static_cast<unsigned>(character));
    }
}

}

std::string Printable(std::string_view text)
{
    std::string line;
    line.reserve(text.size());
    for (auto next = text.begin(); next != text.end();)
    {
        const auto validEnd = utf8::find_invalid(next, text.end());
        while (next != validEnd)
        {
            // The unchecked decoder may be used here because find_invalid has already vetted the
            // bytes up to validEnd.
            const auto start = next;
            if (const char32_t character = utf8::unchecked::next(next); IsControl(character))
                AppendEscaped(line, character);
            else
                line.append(start, next);
        }
        // Only one byte is skipped before the search resumes. The unsigned cast keeps 0xB5 from
        // becoming a negative char and then a huge code.
        if (validEnd != text.end())
            AppendEscaped(line, static_cast<unsigned char>(*next++));
    }
    return line;
}

}
