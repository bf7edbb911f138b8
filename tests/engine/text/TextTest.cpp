/*
 * Follows text from bytes and markup through wrapping, alignment and shrinking to glyph pictures
 * and the vertices of a label. The layout tests state widths through sample words, so that no font
 * metric is written down. The glyph tests watch the uploads queued in the shared atlas, and taking
 * them also empties the queue, so leftovers are cleared before a glyph is asked for. The last two
 * tests draw a real WorldText.
 */
#include "engine/platform/Folders.h"
#include "engine/render/Atlas.h"
#include "engine/render/Rendering.h"
#include "engine/text/Utf8.h"
#include "engine/text/WorldText.h"
#include "support/engine/EngineTest.h"

#include <cmath>
#include <random>
#include <tuple>

namespace Vantra
{
namespace
{

using Texts = EngineTest;
using Lines = std::vector<std::string>;

// Rebuilds each line from its half-open range of characters. What the layout leaves outside those
// ranges, such as the space at which a line wrapped, is absent here.
Lines LinesOf(const TextLayout& layout)
{
    Lines lines;
    for (const auto& line : layout.lines)
    {
        std::u32string codes;
        for (std::size_t i = line.begin; i < line.end; ++i)
            codes += layout.characters[i].code;
        lines.push_back(Utf8::Encode(codes));
    }
    return lines;
}

// A width limit of 0 means no wrapping, so this is the natural width of the whole text.
float WidthOf(const std::string& text)
{
    return TextLayout::Flow(text, {}, 0).size.x;
}

TEST_F(Texts, OnlySoundTagsVanish)
{
    // Tags may close out of order, but one that is malformed, never opened or given an unusable
    // value stays as plain characters: a size needs its percent sign, and the short colour #F00 is
    // refused. In the last case the cut-off pair E3 81 becomes one replacement character, the z is
    // kept, and the stray FF becomes another.
    const std::pair<std::string, Lines> cases[] = {
        {"<b>a<i>b</b>c</i>", {"abc"}},
        {"a<br>b\n\nc", {"a", "b", "", "c"}},
        {"<color=#FF000080><size=60%><align=\"right\">a</align></size></color>", {"a"}},
        {"</b><u>a<>", {"</b><u>a<>"}},
        {"<color=#F00>a</color>", {"<color=#F00>a</color>"}},
        {"<size=nan%><size=60><align=up>", {"<size=nan%><size=60><align=up>"}},
        {"1 <<b> 2 <b", {"1 < 2 <b"}},
        {"a\xE3\x81z\xFF", {"a\uFFFDz\uFFFD"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(LinesOf(TextLayout::Flow(text, {}, 0)), lines) << text;
    EXPECT_EQ(LinesOf(TextLayout::Flow("<b>a<br>", {.richText = false}, 0)), Lines{"<b>a<br>"});
}

TEST_F(Texts, ClosingATagBringsBackTheOuterOne)
{
    // Character by character: a is red, b is blue and bold, c is red again because the inner
    // colour closed while bold stayed open, and d has neither.
    const auto parsed = ParseRichText("<color=#FF0000FF>a<color=#0000FFFF><b>b</color>c</color></b>d", true);
    ASSERT_EQ(parsed.size(), 4u);
    EXPECT_EQ(parsed[1].markup.color, Color::blue);
    EXPECT_EQ(parsed[2].markup.color, Color::red);
    EXPECT_TRUE(parsed[2].markup.bold);
    EXPECT_FALSE(parsed[3].markup.color || parsed[3].markup.bold);
}

TEST_F(Texts, LinesBreakWhereEachScriptAllows)
{
    // A word wider than the line is cut anywhere, Japanese may break between characters, and
    // Korean breaks at its spaces. The full stop 。 may not begin a line, so う moves down with it
    // although it would have fitted. A no-break space holds b and c together.
    const std::tuple<std::string, std::string, Lines> cases[] = {
        {"one two three", "one two", {"one two", "three"}}, {"mmmmm", "mm", {"mm", "mm", "m"}},
        {"あいうえお", "あいう", {"あいう", "えお"}},       {"あいう。え", "あいう", {"あい", "う。え"}},
        {"같은 버블을", "같은 버블", {"같은", "버블을"}},   {"a b\u00A0c", "a b", {"a", "b\u00A0c"}},
    };
    for (const auto& [text, asWideAs, lines] : cases)
        EXPECT_EQ(LinesOf(TextLayout::Flow(text, {}, WidthOf(asWideAs) + 2)), lines) << text;
}

TEST_F(Texts, LinesAreAlignedInTheirBox)
{
    // Gives the left edge of a line's first character and the right edge of its last. The line
    // must not be empty, since end - 1 is read. The box height of 0 sets no limit, so nothing
    // shrinks.
    const auto edges = [](const std::string& text, TextAlignment alignment, int lineIndex) {
        const TextLayout layout = TextLayout::Fit(text, {.alignment = alignment}, {100, 0});
        const auto& line = layout.lines.at(lineIndex);
        const auto& last = layout.characters[line.end - 1];
        return std::pair{RoundToInt(layout.characters[line.begin].position.x),
                         RoundToInt(last.position.x + last.advance)};
    };
    const int width = RoundToInt(WidthOf("ab"));
    EXPECT_EQ(edges("ab  ", TextAlignment::Right, 0), std::pair(100 - width, 100));
    EXPECT_EQ(edges("<align=left>ab", TextAlignment::Right, 0), std::pair(0, width));
    EXPECT_EQ(edges("ab ab ab ab", TextAlignment::Justified, 0), std::pair(0, 100));
    EXPECT_EQ(edges("ab ab ab ab", TextAlignment::Justified, 1), std::pair(0, width));
    EXPECT_NEAR(edges("ab", TextAlignment::Center, 0).first, (100 - width) / 2, 1);
}

TEST_F(Texts, ATextShrinksRatherThanOverflowOrSplitAWord)
{
    // The box is three quarters of the word wide with height to spare, so two lines would have
    // room, yet Fit scales the word to about 0.75 instead of splitting it.
    const float width = WidthOf("wiederherstellen") * 0.75f;
    const TextLayout narrow = TextLayout::Fit("wiederherstellen", {}, {width, 200});
    EXPECT_EQ(narrow.lines.size(), 1u);
    EXPECT_NEAR(narrow.scale, 0.75f, 0.01f);

    EXPECT_NEAR(TextLayout::Fit("a<br>b", {}, {100, 40}).size.y, 40, 0.5f);
    EXPECT_EQ(TextLayout::Fit("a<br>b", {}, {100, 1}).scale, TextStyle().minScale);
    EXPECT_EQ(TextLayout::Fit("a<br>b", {.minScale = 1}, {100, 40}).scale, 1);
}

TEST_F(Texts, AMissingCharacterComesFromAnotherFontOrIsReplaced)
{
    const auto font = Font::Default();
    EXPECT_EQ(font->Resolve(U'Ж').font, font.get());
    for (const char32_t code : {U'語', U'한'})
    {
        EXPECT_EQ(font->Resolve(code).code, code);
        EXPECT_NE(font->Resolve(code).font, font.get());
    }
    const Font::Glyph replaced = font->Resolve(0x10FFF0);
    ASSERT_TRUE(replaced.font);
    EXPECT_TRUE(replaced.font->Image(replaced.code, 20, 0));
}

// Each pixel of an outline takes the most that any inked pixel nearby lends it: its coverage, and more the nearer it
// is.
TEST_F(Texts, AnOutlinedGlyphIsThePlainOneGrown)
{
    const auto font = Font::Default();
    // Returns the picture that Image queues for upload. Earlier uploads are dropped first, so the
    // last one is this glyph's. If nothing is queued the bitmap is empty and the size assertions
    // below fail.
    const auto pictureOf = [&](char32_t code, float spread) {
        std::ignore = Atlas::Shared().TakeUploads();
        EXPECT_TRUE(font->Image(code, 37, spread));
        auto uploads = Atlas::Shared().TakeUploads();
        return uploads.empty() ? Bitmap{} : std::move(uploads.back().bitmap);
    };
    for (const char32_t code : {U'g', U'W', U'@'})
    {
        // The plain one is the ink with a blank pixel all round.
        const Bitmap plain = pictureOf(code, 0);
        ASSERT_GT(plain.width, 2);
        for (const float spread : {1.25f, 3.5f, 6.f})
        {
            const Bitmap grown = pictureOf(code, spread);
            const int more = CeilToInt(spread);
            ASSERT_EQ(grown.width, plain.width + 2 * more);
            ASSERT_EQ(grown.height, plain.height + 2 * more);
            // At a distance of spread + 1 even full coverage of 255 is used up, so a window of
            // this reach misses no pixel that could count.
            const int reach = more + 1;
            int wrong = 0;
            for (int y = 0; y < grown.height; ++y)
            {
                for (int x = 0; x < grown.width; ++x)
                {
                    int expected = 0;
                    for (int dy = -reach; dy <= reach; ++dy)
                    {
                        for (int dx = -reach; dx <= reach; ++dx)
                        {
                            const int fromX = x - more - dx;
                            const int fromY = y - more - dy;
                            if (fromX < 0 || fromY < 0 || fromX >= plain.width || fromY >= plain.height)
                                continue;
                            const int coverage = plain.At(fromX, fromY).a;
                            // At a spread of 1.25, full ink 2 pixels away gains 255 * (1.25 - 2),
                            // about -191, and lends 64. At distance 1 the gain is +64 and the sum
                            // is capped at 255.
                            const int gain = RoundToInt(255 * (spread - std::hypot(dx * 1.f, dy * 1.f)));
                            // Blank pixels are passed over, as a positive gain would otherwise
                            // turn them into ink.
                            if (coverage > 0)
                                expected = std::max(expected, std::min(coverage + gain, 255));
                        }
                    }
                    wrong += grown.At(x, y).a != expected;
                }
            }
            EXPECT_EQ(wrong, 0) << "spread " << spread;
        }
    }
}

TEST_F(Texts, AGlyphMadeAheadIsTheOneThatWouldHaveBeenMadeWhenDrawn)
{
    // Two copies of one font, so that neither has made what the other has.
    const std::string path = (Folders::Content() / "fonts" / "Comfortaa-Bold.ttf").string();
    const Font ahead("ahead", path);
    const Font then("then", path);
    struct Case
    {
        char32_t code;
        int size;
        float spread;
    };
    const std::vector<Case> cases{{U'g', 37, 0}, {U'W', 23, 2.6f}, {U'@', 64, 5.57f}, {U' ', 30, 1}};

    std::ignore = Atlas::Shared().TakeUploads();
    const std::uint64_t before = Font::rasterized();
    for (const auto& [code, size, spread] : cases)
    {
        ahead.Prepare(code, size, spread);
        ahead.Prepare(code, size, spread);
    }
    // Eight calls to Prepare raise the counter by 4, because the second call for a glyph makes
    // nothing. The space counts too, although it has no picture.
    EXPECT_EQ(Font::rasterized(), before + cases.size());
    EXPECT_TRUE(Atlas::Shared().TakeUploads().empty());

    for (const auto& [code, size, spread] : cases)
    {
        const auto drawn = [&](const Font& font) {
            const std::uint64_t before = Font::rasterized();
            const auto image = font.Image(code, size, spread);
            // Only the font that made nothing ahead makes it now.
            EXPECT_EQ(Font::rasterized(), before + (&font == &then ? 1 : 0)) << static_cast<int>(code);
            auto uploads = Atlas::Shared().TakeUploads();
            EXPECT_EQ(uploads.size(), image ? 1u : 0u);
            return std::pair(image ? image->bounds : Rect(), uploads.empty() ? Bitmap() : uploads.back().bitmap);
        };
        const auto [aheadBounds, aheadPicture] = drawn(ahead);
        const auto [thenBounds, thenPicture] = drawn(then);
        EXPECT_EQ(aheadBounds, thenBounds) << static_cast<int>(code);
        EXPECT_EQ(aheadPicture.width, thenPicture.width) << static_cast<int>(code);
        EXPECT_TRUE(aheadPicture.pixels == thenPicture.pixels) << static_cast<int>(code);
        EXPECT_EQ(code == U' ', aheadPicture.pixels.empty()) << static_cast<int>(code);
    }
}

TEST_F(Texts, ACharacterThatNoFontHasIsDrawnAsItsReplacement)
{
    // Private use, in no font of the game's.
    constexpr char32_t unknown = U'\U0010FFFD';
    const char32_t replacement = Font::Default()->Resolve(unknown).code;
    // If the character resolved to itself, both drawings below would be of the same code and prove
    // nothing.
    ASSERT_NE(replacement, unknown);
    const auto label = LoadScene(R"(
- {name: T, position: 200, components: {WorldText: {fontSize: 30, size: 150, outline: 1}}}
)")
                           ->Get<WorldText>();
    // Sums up a drawing by its number of vertices, its extent on the screen and its extent in the
    // atlas. Equal uv bounds show that the same part of the atlas is used.
    const auto drawn = [&](char32_t code) {
        label->SetText(Utf8::Encode(std::u32string(1, code)));
        DrawList list;
        Rendering::BuildScreen(list);
        const VertexStream& vertices = list.vertices();
        return std::tuple(vertices.size(), BoundsOf(vertices), BoundsOf(vertices, &Vertex::uv));
    };
    const auto asReplacement = drawn(replacement);
    ASSERT_GT(std::get<0>(asReplacement), 0u);
    EXPECT_EQ(drawn(unknown), asReplacement);
}

TEST_F(Texts, AnyBytesAreDrawn)
{
    // The zero byte is built by count, as the literal "\0" would convert to an empty string.
    const std::string pieces[] = {"<",    ">",           "</",
                                  "<b>",  "</b>",        "<i>",
                                  "<br>", "<size=900%>", "<size=0.001%>",
                                  " ",    "<color=#",    "<align=justified>",
                                  "語",   "\n",          std::string(1, '\0')};
    const auto label = LoadScene(R"(
- {name: T, position: 200, components: {WorldText: {fontSize: 12, size: 150, outline: 1, strikethrough: true}}}
)")
                           ->Get<WorldText>();
    std::mt19937 random(1);
    DrawList list;
    for (int round = 0; round < 200; ++round)
    {
        std::string text;
        // The length runs from 0 to 39 pieces and starts over, so empty text is drawn too. About
        // half the pieces come from the list, and the rest are single random bytes.
        for (int i = 0; i < round % 40; ++i)
            text += random() % 2 ? pieces[random() % std::size(pieces)] : std::string(1, static_cast<char>(random()));
        label->SetText(text);
        Rendering::BuildScreen(list);
        for (const Vertex& vertex : list.vertices())
            ASSERT_TRUE(std::isfinite(vertex.position.x + vertex.position.y)) << text;
    }
}

}
}
