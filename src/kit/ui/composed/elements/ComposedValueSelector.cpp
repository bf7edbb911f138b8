/*
 * Steps through a list of texts and shows the current one. SetValues only stores the list, so
 * SetValue or Select must follow before the label shows an entry from it.
 */
#include "kit/ui/composed/elements/ComposedValueSelector.h"

#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "kit/ui/localization/MyGameAssistant.h"

namespace Zerith
{

void ComposedValueSelector::SetText(std::string caption)
{
    WriteText(*textLabel, std::move(caption));
}

void ComposedValueSelector::SetValue(int id)
{
    if (values.empty())
        return;
    // With three values, an ID of 5 becomes 2 and -1 becomes 0.
    currentID = Clamp(id, 0, static_cast<int>(values.size()) - 1);
    WriteText(*valueLabel, values[currentID]);
}

void ComposedValueSelector::Select(int id)
{
    SetValue(id);
    Notify(onSelect, id);
}

void ComposedValueSelector::Step(int offset)
{
    // Adding the count keeps the remainder from going negative: with three values, left from 0
    // gives (0 - 1 + 3) % 3 = 2, and right from 2 gives 6 % 3 = 0. An empty list does nothing.
    if (const int count = static_cast<int>(values.size()))
        Select((currentID + offset + count) % count);
}

void ComposedValueSelector::Rollout()
{
    SetText("");
    values.clear();
    onSelect = nullptr;
    currentID = 0;
}

void ComposedValueSelector::OnConstructed()
{
    leftButton->onClick.Add(this, &ComposedValueSelector::Left);
    rightButton->onClick.Add(this, &ComposedValueSelector::Right);
}

void ComposedValueSelector::Describe(Fields& fields)
{
    ComposedElement::Describe(fields);
    fields("textLabel", textLabel);
    fields("valueLabel", valueLabel);
    fields("leftButton", leftButton);
    fields("rightButton", rightButton);
}

}
