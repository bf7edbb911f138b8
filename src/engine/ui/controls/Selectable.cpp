/*
 * Keeps the pointer's state and eases swell towards 1 under the mouse, -1 when pressed and 0
 * otherwise. Update moves swell, and Modify applies it to the canvas state as a scale, together
 * with the tint of a control that is switched off.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace Vantra
{

namespace
{

// Shares of the control's size.
constexpr float hoverGrowth = 0.03f;
constexpr float pressShrink = 0.06f;
// A control larger than this moves no further than one of this size, in canvas units.
constexpr float fullFeedbackSize = 200;
constexpr float swellPerSecond = 20;

}

bool Selectable::IsInteractable() const
{
    if (!interactable || !IsActiveAndEnabled())
        return false;
    // Starts at the control itself, so a group on the same object counts. Disabled groups are
    // passed over.
    for (const Transform* each = &transform(); each; each = each->parent())
    {
        const CanvasGroup* const group = each->object().Peek<CanvasGroup>();
        if (group && group->enabled() && !group->interactable)
            return false;
    }
    return true;
}

void Selectable::Modify(CanvasState& state) const
{
    if (!interactable)
        state.tint = state.tint * disabledTint;
    if (!state.isDrawing || swell == 0)
        return;

    const Rect rect = RectTransform::Of(*this).rect();
    // Never above 1. A control 400 wide gets 0.5 and grows by 1.5%, which is 6 units, as much as
    // one of 200 does at 3%.
    const float damping = fullFeedbackSize / std::max({rect.width, rect.height, fullFeedbackSize});
    const float scale = 1 + swell * damping * (swell > 0 ? hoverGrowth : pressShrink);
    // The offset keeps the centre in place while the rest scales around it.
    state.toPixels = state.toPixels * Affine::FromPose(rect.center() * (1 - scale), 0, {scale, scale});
}

void Selectable::OnPointerDown(const PointerEvent&)
{
    pressed = true;
}

void Selectable::OnPointerUp(const PointerEvent&)
{
    pressed = false;
}

void Selectable::Describe(Fields& fields)
{
    CanvasModifier::Describe(fields);
    fields("interactable", interactable);
    fields("feedback", feedback);
    fields("disabledTint", disabledTint);
}

void Selectable::OnDisable()
{
    // Without this the control would come back still pressed or swollen.
    pressed = hovered = false;
    swell = 0;
}

void Selectable::Update()
{
    const bool responds = feedback && (pressed || hovered) && IsInteractable();
    // Pressed wins over hovered. From 0 to either end takes a twentieth of a second.
    swell = MoveTowards(swell, !responds ? 0 : pressed ? -1 : 1, swellPerSecond * Time::unscaledDeltaTime());
}

}
