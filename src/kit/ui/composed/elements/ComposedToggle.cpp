/*
 * Keeps a switch, its title and its animation in step. A change reported by the toggle goes to the
 * handler first and is animated afterwards, while SetValue sets the state and then chooses between
 * playing the clip and jumping to its end.
 */
#include "kit/ui/composed/elements/ComposedToggle.h"

#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "kit/ui/behaviours/ContentAnimator.h"
#include "kit/ui/localization/MyGameAssistant.h"

namespace Zerith
{

void ComposedToggle::SetTitle(std::string text)
{
    WriteText(*title, std::move(text));
}

void ComposedToggle::SetValue(bool value, bool withAnimation)
{
    toggle->SetIsOn(value);
    // Comes after SetIsOn, whose change event may already have started the clip: SetValue(true)
    // then jumps to the end of "On".
    Animate(value, !withAnimation);
}

void ComposedToggle::Rollout()
{
    // Cleared first, so that the old owner hears nothing more from this switch.
    onValueChanged = nullptr;
    SetTitle("");
}

void ComposedToggle::OnConstructed()
{
    toggle->onValueChanged.Add(this, &ComposedToggle::OnValueChanged);
}

void ComposedToggle::OnValueChanged(bool value)
{
    Notify(onValueChanged, value);
    // The handler may have rebuilt the page, and this element may stand for another switch by now.
    if (toggle->isOn() == value)
        Animate(value, false);
}

void ComposedToggle::Animate(bool value, bool immediate)
{
    // Finds an animator on an inactive child too; without one the switch works unanimated.
    const auto animator = object().GetInChildren<ContentAnimator>(Inactive::Include);
    if (!animator)
        return;
    const std::string_view clip = value ? "On" : "Off";
    if (immediate)
        animator->RewindEnd(clip);
    else
        animator->Play(clip);
}

void ComposedToggle::Describe(Fields& fields)
{
    ComposedElement::Describe(fields);
    fields("toggle", toggle);
    fields("title", title);
}

}
