/*
 * Builds a row of buttons by ID, using the original button first and clones of it afterwards.
 * Availability is only asked in Refresh, so a caller runs that after adding buttons and whenever a
 * condition changes.
 */
#include "kit/ui/composed/elements/ComposedButtons.h"

#include "engine/ui/Text.h"
#include "kit/ui/behaviours/ButtonBinder.h"
#include "kit/ui/localization/MyGameAssistant.h"

#include <utility>

namespace Zerith
{

void ComposedButtons::AddButton(const std::string& id, std::string text, std::function<void()> onClick,
                                std::function<bool()> availability)
{
    SceneObject& original = originalButton->object();
    // With IDs "a" and then "b", "a" takes the original itself and "b" a clone beside it.
    const auto button = buttons.empty() ? originalButton : original.Clone(original.parent())->Get<ButtonBinder>();
    button->transform().ResetLocal();
    button->object().name = id;
    // The original may be hidden at this point, and so may a clone taken from it.
    button->object().SetActive(true);
    WriteText(*button->object().Find("Label")->Get<Text>(), std::move(text));
    button->onClick.Clear();
    button->onClick.Add(std::move(onClick));

    const auto replaced = std::exchange(buttons[id], {button, std::move(availability)}).button;
    // The original is hidden and not destroyed, because later buttons are still cloned from it.
    if (replaced == originalButton)
        original.SetActive(false);
    else if (replaced)
        replaced->object().Destroy();
}

void ComposedButtons::SetButtonVisible(const std::string& id, bool visible)
{
    if (const auto found = buttons.find(id); found != buttons.end())
        found->second.button->object().SetActive(visible);
}

void ComposedButtons::Refresh()
{
    object().SetActive(!buttons.empty());
    for (const auto& [id, entry] : buttons)
        entry.button->SetInteractable(!entry.availability || entry.availability());
}

void ComposedButtons::Initialize()
{
    ComposedElement::Initialize();
    // Keeps the template out of sight until the first AddButton claims it.
    originalButton->object().SetActive(false);
}

void ComposedButtons::Describe(Fields& fields)
{
    ComposedElement::Describe(fields);
    fields("originalButton", originalButton);
}

}
