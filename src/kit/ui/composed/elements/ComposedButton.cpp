/*
 * Passes clicks of the bound button on to `onClick`, and resets label, handler and interactability
 * in Rollout so that nothing of one use shows in the next.
 */
#include "kit/ui/composed/elements/ComposedButton.h"

#include "engine/ui/Text.h"
#include "kit/ui/behaviours/ButtonBinder.h"
#include "kit/ui/localization/MyGameAssistant.h"

namespace Zerith
{

void ComposedButton::SetLabel(std::string text)
{
    WriteText(*button->object().GetInChildren<Text>(Inactive::Include), std::move(text));
}

void ComposedButton::Rollout()
{
    button->SetInteractable(true);
    SetLabel("");
    onClick = nullptr;
}

void ComposedButton::OnConstructed()
{
    // Reads `onClick` at the moment of the click, so a handler set later needs no new
    // subscription.
    button->onClick.Add(this, [this] { Notify(onClick); });
}

void ComposedButton::Describe(Fields& fields)
{
    ComposedElement::Describe(fields);
    fields("button", button);
}

}
