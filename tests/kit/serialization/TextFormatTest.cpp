/*
 * Feeds short texts to ParseText and compares the resulting tree, flattened to one line by
 * Outline, with the expected one. It also checks the flag that tells a complete text from a
 * damaged one, and the limit on nesting.
 */
#include "kit/serialization/TextFormat.h"
#include "kit/utilities/text/NumberText.h"

#include <gtest/gtest.h>

namespace Zerith
{
namespace
{

// "~" stands for no key or no value.
std::string Outline(const TextEntry& structure)
{
    // Recurses into the children, so a nested entry appears inside its parent's brackets:
    // {a:{b:1}} gives (a=~(b=1)) when a has no value, and (a=(b=1)) when its value is empty.
    std::string text;
    for (const TextEntry& child : structure.childs)
        text += "(" + child.key.value_or("~") + "=" + child.value.value_or("~") + Outline(child) + ")";
    return text;
}

TEST(TextFormat, ParsesLeniently)
{
    const struct
    {
        const char* text;
        const char* outline;
        // False when the structure is missing, never closed or surrounded by other text. What was
        // complete is still returned: "noise {a:1} more" gives (a=1).
        bool whole;
    } cases[] = {
        {R"( { "a":"1", "b":{ "x", { "c": }, : }, "d":{  } })", "(a=1)(b=(~=x)(~=~(c=))(=))(d=)", true},
        {R"({a: 1 , b:" 2 ",,c:x:y})", "(a=1)(b= 2 )(c=x:y)", true},
        {R"({ "k\",:{":"v\"},", e:\\\,\} })", R"((k",:{=v"},)(e=,}))", true},
        {R"({ "a" :"1" })", R"((a"=1))", true},
        {R"({a:{b:1}}  )", "(a=(b=1))", true},
        {R"({a:{b:1}Xc:2})", "(a=(b=1))(c=2)", true},
        {R"({a{b:1})", "(a{b=1)", true},
        {R"({ \":\" })", R"(("="))", true},
        {R"(noise {a:1} more)", "(a=1)", false},
        {R"({ "a":"1", "b":"2)", "(a=1)", false},
        {R"({ "a":"1", "b":{ "c":"2" })", "(a=1)", false},
        {R"({a:1,b:\)", "(a=1)", false},
        {"no structure", "", false},
        {"", "", false},
    };
    for (const auto& [text, outline, whole] : cases)
    {
        const ParsedText parsed = ParseText(text);
        EXPECT_EQ(Outline(parsed.root), outline) << text;
        EXPECT_EQ(parsed.whole, whole) << text;
    }
}

TEST(TextFormat, NestingIsBounded)
{
    // The limit itself is allowed, and one level more throws.
    EXPECT_TRUE(ParseText(std::string(maxTextDepth, '{') + std::string(maxTextDepth, '}')).whole);
    EXPECT_THROW(ParseText(std::string(maxTextDepth + 1, '{')), FormatError);

    // Over 300,000 keyed levels that never close: the limit must also hold where each brace
    // follows a key.
    std::string keyed;
    while (keyed.size() < 1'000'000)
        keyed += "{k:";
    EXPECT_THROW(ParseText(keyed), FormatError);
}

}
}
