/*
 * Ties a modifier to its carrier by two references, the pointer here and the entry in the
 * carrier's list, and drops both together when the modifier is hit or leaves the space.
 */
#include "game/field/bubbles/BubbleModifier.h"

#include "game/field/bubbles/Bubble.h"
#include "game/field/bubbles/BubbleTraits.h"
#include "game/field/bubbles/Chunk.h"

namespace Hexpop
{

void BubbleModifier::OnAttachToBubble(Bubble& carrier)
{
    bubble = &carrier;
    carrier.modifiers.emplace_back(this);
}

bool BubbleModifier::Hit()
{
    if (!HexaSlotContent::Hit())
        return false;
    Detach();
    return true;
}

void BubbleModifier::Cut()
{
    // Hit clears the carrier, so the chunk has to be taken before it.
    const auto held = bubble ? bubble->chunk() : nullptr;
    if (Hit() && held)
        held->Split();
}

bool BubbleModifier::HoldsStage() const
{
    return stageContent && dynamic_cast<const IBubbleGlue*>(this) && !destroying();
}

void BubbleModifier::OnRemoveFromSpace(Space& space)
{
    HexaSlotContent::OnRemoveFromSpace(space);
    Detach();
}

void BubbleModifier::Detach()
{
    if (bubble)
        std::erase(bubble->modifiers, this);
    bubble = nullptr;
}

}
