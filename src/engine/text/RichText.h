#pragma once

#include "engine/text/TextStyle.h"

namespace Vantra
{

// What the tags around a character make of it.
struct Markup
{
    bool bold = false;
    bool italic = false;
    // A share of the font size.
    float scale = 1;
    std::optional<Color> color;
    std::optional<TextAlignment> alignment;
};

struct StyledCharacter
{
    char32_t code = 0;
    Markup markup;
};

// Decodes UTF-8, with a replacement character for each broken sequence. With `readTags` it follows <b>, <i>,
// <color=#RRGGBBAA>, <align=left>, <size=60%> and <br>; tags that are broken, unknown or close nothing stay text.
std::vector<StyledCharacter> ParseRichText(std::string_view text, bool readTags);

// The text, and then a closing tag for each that it leaves open, so that it cannot style what is put behind it.
std::string WithTagsClosed(std::string_view text);

}
