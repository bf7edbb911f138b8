/*
 * Ties the text enums and the style's fields to the names they go by in descriptions. The unnamed
 * enum argument of each NamesOf carries no value and only selects the overload.
 */
#include "engine/text/TextStyle.h"

namespace Vantra
{

EnumNames<TextAlignment> NamesOf(TextAlignment)
{
    using enum TextAlignment;
    return {{"Left", Left}, {"Center", Center}, {"Right", Right}, {"Justified", Justified}};
}

EnumNames<VerticalAlignment> NamesOf(VerticalAlignment)
{
    using enum VerticalAlignment;
    return {{"Top", Top}, {"Middle", Middle}, {"Bottom", Bottom}};
}

// The strings are keys apart from the member names, so renaming a member leaves its key as it was.
void TextStyle::Describe(Fields& fields)
{
    fields("font", font);
    fields("fontSize", fontSize);
    fields("alignment", alignment);
    fields("verticalAlignment", verticalAlignment);
    fields("lineSpacing", lineSpacing);
    fields("wrap", wrap);
    fields("minScale", minScale);
    fields("richText", richText);
    fields("bold", bold);
    fields("italic", italic);
    fields("strikethrough", strikethrough);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
    fields("shadow", shadow);
    fields("shadowColor", shadowColor);
}

}
