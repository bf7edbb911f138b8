/*
 * Shows a paragraph and fits its preferred height to the text.
 */
#include "kit/ui/composed/elements/ComposedText.h"

#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "kit/ui/localization/MyGameAssistant.h"

namespace Zerith
{

void ComposedText::SetText(std::string value)
{
    text = std::move(value);
    // The label keeps its old text; IsVisible turns false, and the page hides the element when it
    // next shows its elements.
    if (text.empty())
        return;
    WriteText(*textLabel, text);
    if (height)
        SetHeight(*height);
}

void ComposedText::SetHeight(FloatRange range)
{
    height = range;
    const RectTransform& own = RectTransform::Of(*this);
    const RectTransform* parent = own.parentRect();
    // Measured at the parent's width, or its own without a parent. With a range of 100 to 400, a
    // text needing 250 gets 250, one needing 40 gets 100 and one needing 900 gets 400.
    layout()->preferredHeight = range.Clamp(textLabel->PreferredHeight((parent ? *parent : own).size().x));
}

void ComposedText::SetAlignment(TextAlignment alignment)
{
    textLabel->SetAlignment(alignment);
}

void ComposedText::Describe(Fields& fields)
{
    ComposedElement::Describe(fields);
    fields("textLabel", textLabel);
}

}
