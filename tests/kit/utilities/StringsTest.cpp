/*
 * Covers the text helpers: placeholder formatting, name clean-up, culture-neutral ordering, number
 * text and the regular expression wrapper. The expected strings are exact, because callers see or
 * store this output. Much of the attention goes to input that could be processed twice or cut in
 * the wrong place, such as replacements containing placeholders, characters of several bytes and
 * invalid UTF-8.
 */
#include "kit/utilities/text/Strings.h"
#include "kit/utilities/Utils.h"
#include "kit/utilities/collections/TreeFolder.h"
#include "kit/utilities/text/Regex.h"
#include "kit/utilities/text/RichTextString.h"

#include <gmock/gmock.h>

namespace Zerith
{
namespace
{

using testing::ElementsAre;

TEST(Strings, FormatTextFillsPlaceholdersOnce)
{
    // The inserted text looks like a placeholder itself and must come out as it is, not be filled
    // again.
    EXPECT_EQ(FormatText("{1}/{0}/{1}", 0.5f, "{0}"), "{0}/0.5/{0}");
    // Double braces stand for one literal brace, so the three on each side are a literal plus the
    // placeholder's own. F0 rounds 74.6 to 75.
    EXPECT_EQ(FormatText("{{{0}}} {1:F0}%", 7, 74.6f), "{7} 75%");
    for (const char* text : {"{1}", "{", "}", "{name}", "{0", "{99999999999}"})
        EXPECT_THROW(FormatText(text, 1), FormatError) << text;

    // Unknown names stay in place, and an empty name matches nothing, not even an empty pair of
    // braces.
    EXPECT_EQ(FormatReplace("Level {n} of {max}", "n", 3), "Level 3 of {max}");
    EXPECT_EQ(FormatReplace("{n}{n}", "n", "{n}!"), "{n}!{n}!");
    EXPECT_EQ(FormatReplace("a {} b", "", 3), "a {} b");
}

TEST(Strings, Names)
{
    EXPECT_EQ(NameFormat("LevelPatternHTML"), "Level Pattern HTML");
    EXPECT_EQ(NameFormat("PowerUpIcon", "Power", "Icon", false), "Up");
    EXPECT_EQ(NameFormat("PowerUpIcon", "Other", "Icon", true), "Power Up");
    EXPECT_EQ(NameWithoutExtension("a.b/archive.tar.gz"), "archive.tar");
    // The dot in the folder part is no extension; only the last dot of the file name counts.
    EXPECT_EQ(NameWithoutExtension("a.b/plain"), "plain");

    TreeFolder folder;
    folder.SetFullPath("a/b/c");
    EXPECT_EQ(folder.path, "a/b");
    // The argument is the folder's own field, so it must survive being rewritten by the call.
    // Having no slash, it must also clear the old path, or the result would still begin with a/b.
    folder.SetFullPath(folder.name);
    EXPECT_EQ(folder.fullPath(), "c");
}

TEST(Strings, TheInvariantOrderPutsPunctuationBeforeDigitsBeforeLettersAndCaseLast)
{
    // Digits are compared as characters, so 10 precedes 9. Case decides only between otherwise
    // equal texts: ab, aB, Ab, AB all come before b.
    const std::vector<std::string> ascending{"",   " z", "_",  "-", ",",  "!",  ".",  "(",  "@", "/",
                                             "#",  "+",  "$",  "0", "1",  "10", "9",  "a",  "A", "ab",
                                             "aB", "Ab", "AB", "b", "b_", "b1", "ba", "Bb", "z", "é"};
    // Neighbours are compared in both directions, so a comparison that merely returns less for
    // everything fails.
    for (std::size_t i = 1; i < ascending.size(); ++i)
    {
        EXPECT_TRUE(std::is_lt(CompareInvariant(ascending[i - 1], ascending[i])))
            << ascending[i - 1] << " " << ascending[i];
        EXPECT_TRUE(std::is_gt(CompareInvariant(ascending[i], ascending[i - 1])))
            << ascending[i] << " " << ascending[i - 1];
    }
    EXPECT_TRUE(std::is_eq(CompareInvariant("Ab", "Ab")));
}

TEST(Strings, SmallWriters)
{
    // An empty value writes nothing but keeps its separator.
    EXPECT_EQ(Join(std::vector<std::optional<int>>{{}, 2, 3}, ", "), ", 2, 3");
    // The last two bytes begin a three-byte character that is cut off; together they become one
    // replacement mark, not two.
    EXPECT_EQ(ToValidUtf8("é\xFF, cut \xE6\xB3"), "é\uFFFD, cut \uFFFD");
    EXPECT_EQ(CheckSum("abc"), 32569);
    // 1994 is 1000 + 900 + 90 + 4, written M, CM, XC, IV. Zero gives an empty text, and 4000 is
    // out of range.
    EXPECT_EQ(Utils::ToRoman(1994), "MCMXCIV");
    EXPECT_EQ(Utils::ToRoman(0), "");
    EXPECT_THROW(Utils::ToRoman(4000), std::out_of_range);
    EXPECT_THAT(Utils::GenerateKey(40), testing::MatchesRegex("[a-zA-Z0-9]{40}"));

    using namespace RichTextString;
    EXPECT_EQ(Align(Colorize("x", Color::red), Alignment::Justified),
              "<align=justified><color=#FF0000FF>x</color></align>");
}

TEST(NumberText, FloatsKeepSevenDigits)
{
    // Seven significant digits are kept. The exponent form begins below 0.0001 and at eight digits
    // before the point, and negative zero loses its sign.
    const std::pair<float, const char*> cases[] = {{0.1f, "0.1"},
                                                   {0.0001f, "0.0001"},
                                                   {0.00001f, "1E-05"},
                                                   {1234567.f, "1234567"},
                                                   {12345678.f, "1.234568E+07"},
                                                   {-1 / 3.f, "-0.3333333"},
                                                   {-0.f, "0"},
                                                   {-INFINITY, "-Infinity"},
                                                   {NAN, "NaN"}};
    for (const auto& [value, text] : cases)
    {
        EXPECT_EQ(FloatText(value), text);
        // The text survives a round trip although the number may not: 12345678 comes back as
        // 12345680, which prints the same.
        EXPECT_EQ(FloatText(ParseFloat(text)), text);
    }
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* text : {"", "+", "+-1", "12a", "1.5"})
        EXPECT_THROW(ParseInt(text), FormatError) << text;
}

TEST(Regex, FindsGroupsAndWalksWholeCharacters)
{
    const Regex word(R"(\{(?<word>\w+)(?<mark>!)?\})");
    const auto matches = word.Matches("é{one} {two!}");
    ASSERT_EQ(matches.size(), 2u);
    // Positions count bytes: the é takes two, so the first match begins at 2.
    EXPECT_EQ(matches[0].position, 2u);
    EXPECT_EQ(matches[0].Group("mark"), "");
    EXPECT_EQ(matches[1].Group("word") + matches[1].Group("mark"), "two!");

    // An empty pattern matches between whole characters and at both ends, but not inside the two
    // bytes of é or the three of 泡.
    EXPECT_EQ(Regex("").Replace("é泡", "$"), "$é$泡$");
    EXPECT_THAT(Regex(R"(\s+)").Split(" a \t b"), ElementsAre("", "a", "b"));
    EXPECT_TRUE(word.IsMatch("\xFF{broken}"));
}

TEST(Regex, ABadPatternOrARunawaySearchThrows)
{
    EXPECT_THROW(Regex("(open"), RegexError);
    // Sixty letters can be split among the nested repeats in 2^59 ways, and the final b makes all
    // of them fail. The search has to give up with an error instead of trying them.
    EXPECT_THROW(Regex("^(a+)+$").IsMatch(std::string(60, 'a') + "b"), RegexError);
}

}
}
