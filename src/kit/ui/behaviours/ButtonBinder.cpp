/*
 * Routes a button's click through the input lock to `onClick`, and then to the animator and sound
 * on the same object. Initialize has to run before clicks arrive here.
 */
#include "kit/ui/behaviours/ButtonBinder.h"

#include "engine/ui/controls/Button.h"
#include "kit/ui/InputLock.h"
#include "kit/ui/behaviours/ContentAnimator.h"
#include "kit/ui/behaviours/ContentSound.h"

namespace Zerith
{

namespace
{

constexpr std::string_view clickName = "OnClick";

}

void ButtonBinder::OnClick()
{
    if (!InputLock::GetAccess(contextTag.ID))
        return;
    onClick();
    PlayClickFeedback(object());
}

bool ButtonBinder::interactable() const
{
    // The order matters: Active reads the button without testing that there is one.
    return button() && Active();
}

void ButtonBinder::SetInteractable(bool value)
{
    if (const auto control = button())
        control->interactable = value;
}

bool ButtonBinder::Active() const
{
    return button()->interactable;
}

void ButtonBinder::Initialize()
{
    Behaviour::Initialize();
    if (const auto control = button())
    {
        // Drops every handler added earlier, so that a repeated Initialize does not make one click
        // fire twice. Other handlers have to be added afterwards.
        control->onClick.Clear();
        control->onClick.Add(this, &ButtonBinder::OnClick);
    }
}

void ButtonBinder::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields("onClick", onClick.authored);
}

void ButtonBinder::OnEnable()
{
    // A control switched off in mid-clip would otherwise come back in that pose.
    if (const auto animator = object().Get<ContentAnimator>())
        animator->Rewind(clickName);
}

Ref<Button> ButtonBinder::button() const
{
    return object().Get<Button>();
}

void PlayClickFeedback(const SceneObject& control)
{
    if (const auto animator = control.Get<ContentAnimator>())
        animator->Play(clickName);
    if (const auto sound = control.Get<ContentSound>())
        sound->Play(clickName);
}

}
