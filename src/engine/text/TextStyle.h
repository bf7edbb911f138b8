#pragma once

#include "engine/scene/Fields.h"
#include "engine/text/Font.h"

namespace Vantra
{

enum class TextAlignment
{
    Left,
    Center,
    Right,
    Justified
};

enum class VerticalAlignment
{
    Top,
    Middle,
    Bottom
};

EnumNames<TextAlignment> NamesOf(TextAlignment);
EnumNames<VerticalAlignment> NamesOf(VerticalAlignment);

// How a text is set. Lengths are in the units of its object.
struct TextStyle
{
    // Null is the default font.
    std::shared_ptr<Font> font;
    float fontSize = 20;
    TextAlignment alignment = TextAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    float lineSpacing = 1;
    bool wrap = true;
    // The text gets smaller until it fits its box, down to this share of its size. 1 never shrinks it.
    float minScale = 0.5f;
    bool richText = true;
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;

    // Both are off at zero, and shrink with the text.
    float outline = 0;
    Color outlineColor = Color::black;
    Vector2 shadow;
    Color shadowColor = Color::black.WithAlpha(0.5f);

    void Describe(Fields& fields);
    bool operator==(const TextStyle&) const = default;
};

}
