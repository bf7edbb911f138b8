/*
 * Shows and hides a label in a level slot through coroutines run on its space. Show, ShowAndHide
 * and Trim are put together from Showing and Hiding, which share the flag `shown` and the
 * animator. A clip that is already playing when one of them begins keeps it from starting another.
 */
#include "game/meta/tutorials/TextHint.h"

#include "engine/text/Label.h"
#include "game/field/anchors/Anchor.h"
#include "game/level/design/DesignVariables.h"
#include "game/meta/tutorials/TextHintBody.h"
#include "kit/runtime/routines/Combinators.h"
#include "kit/runtime/routines/Waits.h"
#include "kit/runtime/spaces/Space.h"
#include "kit/ui/behaviours/ContentAnimator.h"
#include "kit/ui/localization/MyGameAssistant.h"

#include <utility>

namespace Hexpop
{

void TextHint::Show(std::string text)
{
    space->coroutine.Run(Showing(std::move(text)));
}

void TextHint::ShowAndHide(std::string text, float time)
{
    space->coroutine.Run(ContinueWith(Showing(std::move(text)), Hiding(time)));
}

std::type_index TextHint::GetContentBaseType() const
{
    return typeid(Anchor);
}

VariableTypes TextHint::GetVariblesTypes() const
{
    return Adding<HintVariable>({});
}

void TextHint::SetupVariable(const ContentDesignVariable& variable)
{
    HexaSlotContent::SetupVariable(variable);
    if (const auto* const hint = variable.As<HintVariable>())
    {
        tag = hint->tag;
        delay = hint->delay;
    }
}

void TextHint::Trim()
{
    // The exchange makes a second Trim do nothing. `self` keeps the hint alive until Hiding is
    // over and Kill has run.
    if (!std::exchange(trimmed, true))
        space->coroutine.Run(ContinueWith(Hiding(0), [self = Share(this)] { self->Kill(); }));
}

Coroutine TextHint::Showing(std::string text)
{
    if (shown || IsAnimating())
    {
        Write(std::move(text));
        co_return;
    }

    // Set before the delay, so that a second Show during it does not start another clip.
    shown = true;
    if (delay > 0)
    {
        Write("");
        co_yield Wait(delay);
    }
    // Trim may have come during the delay, and the hint must not appear after it.
    if (trimmed)
        co_return;

    Write(std::move(text));
    if (animator)
        co_yield animator->PlayAndWait("Show");
}

Coroutine TextHint::Hiding(float wait)
{
    if (!shown || IsAnimating())
        co_return;

    if (wait > 0)
        co_yield Wait(wait);
    if (animator)
        co_yield animator->PlayAndWait("Hide");
    shown = false;
}

void TextHint::Write(std::string text) const
{
    // A body of another type gives null, and the text is dropped.
    if (const auto* const hintBody = dynamic_cast<TextHintBody*>(body.Get()))
        WriteText(*hintBody->label, std::move(text));
}

bool TextHint::IsAnimating() const
{
    return animator && animator->IsPlaying();
}

}
