#pragma once

#include "engine/text/RichText.h"

namespace Vantra
{

// A text broken into lines. Positions are from the top left corner of its box, so y is negative.
struct TextLayout
{
    struct Character
    {
        char32_t code = 0;
        // Without a font for a character that leaves no mark.
        Font::Glyph glyph;
        Markup markup;
        // The pen's place on the baseline.
        Vector2 position;
        float fontSize = 0;
        float advance = 0;
    };

    struct Line
    {
        // A range of `characters`, without the blanks at its end.
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        // It ends because the box does, not the paragraph.
        bool wrapped = false;
    };

    // In ems: how far bold letters are thickened all round.
    static constexpr float boldSpread = 0.025f;

    // The text at its full size, in a box of that width. A box without width does not wrap.
    static TextLayout Flow(std::string_view text, const TextStyle& style, float width);
    // The text as it is drawn: shrunk if need be, and aligned in the box. A side of zero length sets no limit.
    static TextLayout Fit(std::string_view text, const TextStyle& style, Vector2 box);

    // One for each character of the text, blanks and line breaks included.
    std::vector<Character> characters;
    std::vector<Line> lines;
    // Of the widest line, and of all lines together.
    Vector2 size;
    // Below 1 when it was shrunk.
    float scale = 1;
    // A word was too long for a line of its own.
    bool splitsWord = false;
};

}
