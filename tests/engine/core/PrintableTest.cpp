/*
 * Compares Printable's output with the expected line for ordinary text, control characters, broken
 * UTF-8 and characters that change direction or break lines.
 */
#include "engine/core/Printable.h"

#include <gtest/gtest.h>

namespace Vantra
{
namespace
{

TEST(Printable, WhatATerminalWouldActOnIsEscaped)
{
    // The case with a zero byte gives its length, 8, since a view made from the bare literal would
    // end at that byte.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"/home/jörg/Spiele/日本", "/home/jörg/Spiele/日本"},
        {"two\nlines\r\tand a tab", "two\\nlines\\r\\tand a tab"},
        {"\x1b]0;title\a/saves", "\\x1B]0;title\\x07/saves"},
        {std::string_view("nul\0byte", 8), "nul\\x00byte"},
        // A byte that begins no character, a character cut short, and a C1 control.
        {"\xB5 \xC3 \xC2\x9B", "\\xB5 \\xC3 \\x9B"},
        {"right\u202Eto left\u2028", "right\\u202Eto left\\u2028"},
        {"\x7F", "\\x7F"},
    };
    for (const auto& [text, line] : cases)
        EXPECT_EQ(Printable(text), line) << text;
}

}
}
