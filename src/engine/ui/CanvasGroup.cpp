/*
 * Multiplies its alpha, held between 0 and 1, into the inherited tint, and can turn raycasts off
 * but never back on.
 */
#include "engine/ui/CanvasGroup.h"

namespace Vantra
{

void CanvasGroup::Modify(CanvasState& state) const
{
    state.tint.a *= Clamp01(alpha);
    state.blocksRaycasts &= blocksRaycasts;
}

void CanvasGroup::Describe(Fields& fields)
{
    CanvasModifier::Describe(fields);
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("blocksRaycasts", blocksRaycasts);
}

}
