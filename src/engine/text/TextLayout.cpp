/*
 * Breaks a text into lines and places its characters. Shape makes unplaced characters at full
 * size, FindLineEnd picks where each line ends, and Break scales the characters and sets them line
 * by line. Flow stops there. Fit lets ShrinkToFit run Break at several scales on the same shaped
 * characters, then shifts each line for its alignment and the whole text for the vertical one.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <span>

namespace Vantra
{

namespace
{

using Character = TextLayout::Character;

// In ems, and the same for every font, so that a line does not jump when a character comes from another one.
constexpr float ascent = 1;
constexpr float descent = 0.25f;
constexpr float spacesPerTab = 4;
// A box that was sized to its text must not wrap it over a rounding error.
constexpr float fitTolerance = 1.001f;
constexpr int shrinkSteps = 6;

constexpr char32_t noBreakSpace = 0xA0;
constexpr char32_t ideographicSpace = 0x3000;

// Control characters, zero-width and direction marks, variation selectors and the byte order mark.
// Tab is among them, so Shape has to deal with tabs before it asks this.
bool IsInvisible(char32_t code)
{
    return code < U' ' || code == 0x7F || (code >= 0x200B && code <= 0x200F) || (code >= 0xFE00 && code <= 0xFE0F) ||
           code == 0xFEFF;
}

// A no-break space is not blank here, which is what keeps a line from breaking after it.
bool IsBlank(char32_t code)
{
    return code == U' ' || code == ideographicSpace || IsInvisible(code);
}

// Chinese and Japanese have no spaces between words. Korean has, and breaks there.
bool IsIdeographic(char32_t code)
{
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF);
}

bool CanBreakBetween(char32_t before, char32_t after)
{
    constexpr std::u32string_view neverFirst =
        U"、。，．！？：；）」』】〉》ー・…々ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?:;)%";
    constexpr std::u32string_view neverLast = U"（「『【〈《(";
    // No break comes before a blank, so blanks stay at the end of the line they follow.
    if (IsBlank(after) || neverFirst.find(after) != neverFirst.npos || neverLast.find(before) != neverLast.npos)
        return false;
    // Digits do not pass, so "-5" stays whole, while "well-known" may part after its hyphen.
    const bool afterHyphen = before == U'-' && after > U'9';
    return IsBlank(before) || afterHyphen || IsIdeographic(before) || IsIdeographic(after);
}

// At full size, and not placed yet.
std::vector<Character> Shape(std::string_view text, const TextStyle& style)
{
    std::vector<Character> characters;
    const auto font = style.font || text.empty() ? style.font : Font::Default();
    if (!font)
        return characters;

    for (auto [code, markup] : ParseRichText(text, style.richText))
    {
        // Tags add to the style and cannot take its bold or italic away.
        markup.bold |= style.bold;
        markup.italic |= style.italic;
        Font::Glyph glyph;
        if (code == U'\t' || code == noBreakSpace)
            glyph.advance = font->Resolve(U' ').advance * (code == U'\t' ? spacesPerTab : 1);
        else if (!IsInvisible(code))
            glyph = font->Resolve(code);

        // Kerning goes into the advance of the character before, which moves this one. It needs
        // two glyphs of the same font, so there is none next to a tab or a no-break space.
        if (Character* last = characters.empty() ? nullptr : &characters.back();
            last && glyph.font && last->glyph.font == glyph.font)
            last->advance += glyph.font->Kerning(last->glyph.code, glyph.code) * last->fontSize;

        const float size = style.fontSize * markup.scale;
        // Bold thickens a letter on both sides, hence twice the spread. At size 20 a bold letter
        // with an advance of 0.5 takes (0.5 + 0.05) * 20 = 11.
        const float boldRoom = markup.bold && glyph.font ? 2 * TextLayout::boldSpread : 0;
        characters.push_back({code, glyph, markup, {}, size, (glyph.advance + boldRoom) * size});
    }
    return characters;
}

// Where the line after the one that starts at `begin` starts.
std::size_t FindLineEnd(TextLayout& layout, std::size_t begin, float width)
{
    const auto& characters = layout.characters;
    std::size_t lastBreak = begin;
    float x = 0;
    for (std::size_t i = begin; i < characters.size(); ++i)
    {
        const char32_t code = characters[i].code;
        // The line break belongs to the line that it ends, and one at the very end of the text
        // starts no further line.
        if (code == U'\n')
            return i + 1;
        if (i > begin && CanBreakBetween(characters[i - 1].code, code))
            lastBreak = i;
        x += characters[i].advance;
        // A blank may hang over the edge, since it does not count towards the line's width. Asking
        // for i > begin keeps at least one character on each line, without which Break would not
        // move on.
        if (width > 0 && x > width * fitTolerance && i > begin && !IsBlank(code))
        {
            // Without a place to break since the line began, the word is cut right here, and Fits
            // then turns the layout down.
            layout.splitsWord |= lastBreak == begin;
            return lastBreak == begin ? i : lastBreak;
        }
    }
    return characters.size();
}

TextLayout Break(std::vector<Character> characters, const TextStyle& style, float width, float scale)
{
    TextLayout layout{.characters = std::move(characters), .scale = scale};
    for (Character& character : layout.characters)
    {
        character.fontSize *= scale;
        character.advance *= scale;
    }

    const std::size_t count = layout.characters.size();
    for (std::size_t begin = 0, next = 0; begin < count; begin = next)
    {
        next = FindLineEnd(layout, begin, style.wrap ? width : 0);
        const auto row = std::span(layout.characters).subspan(begin, next - begin);
        // The row has at least one character, so there is a largest one. It sets the height of the
        // whole line.
        const float fontSize = std::ranges::max_element(row, {}, &Character::fontSize)->fontSize;
        // The first line gets no extra room, so the text starts at the top. With a line spacing of
        // 1.2 and size 20, each later line is moved down by a further 0.2 * 1.25 * 20 = 5.
        const float leading = begin == 0 ? 0 : (style.lineSpacing - 1) * (ascent + descent) * fontSize;
        const float baseline = layout.size.y + leading + ascent * fontSize;

        TextLayout::Line line{begin, begin, 0, next < count && row.back().code != U'\n'};
        float x = 0;
        for (std::size_t i = 0; i < row.size(); ++i)
        {
            row[i].position = {x, -baseline};
            x += row[i].advance;
            // The line's end and width stop at the last character that is not blank. A line of
            // nothing but blanks keeps an empty range and no width.
            if (!IsBlank(row[i].code))
            {
                line.end = begin + i + 1;
                line.width = x;
            }
        }
        layout.lines.push_back(line);
        layout.size = {std::max(layout.size.x, line.width), baseline + descent * fontSize};
    }
    return layout;
}

bool Fits(const TextLayout& layout, Vector2 box)
{
    const auto within = [](float length, float limit) { return limit <= 0 || length <= limit * fitTolerance; };
    return !layout.splitsWord && within(layout.size.x, box.x) && within(layout.size.y, box.y);
}

TextLayout ShrinkToFit(const std::vector<Character>& characters, const TextStyle& style, Vector2 box)
{
    TextLayout layout = Break(characters, style, box.x, 1);
    if (Fits(layout, box) || style.minScale >= 1)
        return layout;

    float low = std::max(style.minScale, 0.f);
    float high = 1;
    // Halves the range between a scale that fits, or the smallest allowed, and one that does not.
    // From a smallest scale of 0.5 it tries 0.75 first and ends with a range of 0.5 / 64. The
    // lower end is used even if nothing fitted.
    for (int step = 0; step < shrinkSteps; ++step)
    {
        const float middle = (low + high) / 2;
        (Fits(Break(characters, style, box.x, middle), box) ? low : high) = middle;
    }
    return Break(characters, style, box.x, low);
}

// `row` is the line with the blanks at its end.
void AlignLine(std::span<Character> row, const TextLayout::Line& line, TextAlignment alignment, float width)
{
    const float spare = width - line.width;
    const auto visible = row.first(line.end - line.begin);
    float shift = alignment == TextAlignment::Center ? spare / 2 : alignment == TextAlignment::Right ? spare : 0;

    const auto stretches = [](const Character& each) { return each.code == U' ' || IsIdeographic(each.code); };
    // A gap after the last visible character would not widen the line, so that one is not counted.
    // With 10 to spare and 5 gaps, each grows by 2.
    const auto gaps = visible.empty() ? 0 : std::ranges::count_if(visible.first(visible.size() - 1), stretches);
    // The last line of a paragraph is not wrapped, and so keeps its natural gaps.
    const float gapGrowth = alignment == TextAlignment::Justified && line.wrapped && gaps > 0 ? spare / gaps : 0;
    for (Character& character : row)
    {
        const float growth = stretches(character) ? gapGrowth : 0;
        character.position.x += shift;
        character.advance += growth;
        // Added after the character is placed, so its growth moves just those behind it.
        shift += growth;
    }
}

}

TextLayout TextLayout::Flow(std::string_view text, const TextStyle& style, float width)
{
    return Break(Shape(text, style), style, width, 1);
}

TextLayout TextLayout::Fit(std::string_view text, const TextStyle& style, Vector2 box)
{
    TextLayout layout = ShrinkToFit(Shape(text, style), style, box);
    for (std::size_t i = 0; i < layout.lines.size(); ++i)
    {
        const Line& line = layout.lines[i];
        const std::size_t next = i + 1 < layout.lines.size() ? layout.lines[i + 1].begin : layout.characters.size();
        const auto row = std::span(layout.characters).subspan(line.begin, next - line.begin);
        // A tag's alignment holds for the whole line and is read from the line's first character.
        AlignLine(row, line, row.front().markup.alignment.value_or(style.alignment), box.x);
    }

    // Negative for a side of zero length: the text is then centred on that edge with Middle, or
    // ends at it when aligned to the bottom.
    const float spare = box.y - layout.size.y;
    const VerticalAlignment vertical = style.verticalAlignment;
    const float drop = vertical == VerticalAlignment::Middle ? spare / 2
                       : vertical == VerticalAlignment::Top  ? 0
                                                             : spare;
    for (Character& character : layout.characters)
        character.position.y -= drop;
    return layout;
}

}
