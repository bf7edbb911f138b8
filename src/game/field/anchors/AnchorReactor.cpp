/*
 * Rolls the chance of each providing prototype in turn and puts its copy on a random anchor among
 * those it would take.
 */
#include "game/field/anchors/AnchorReactor.h"

#include "kit/runtime/spaces/Space.h"
#include "kit/utilities/MyUtils.h"
#include "kit/utilities/random/ZRandom.h"

namespace Hexpop
{

std::vector<Ref<HexaSlotContent>> AnchorReactor::GetReactions(Anchors anchors) const
{
    std::vector<Ref<HexaSlotContent>> placed;
    if (anchors.empty())
        return placed;
    // Once they are all taken, the rest are still asked, and find none to take.
    for (const auto& provider : BubbleLevelContent::GetItems<IAnchorReactionProvider>())
    {
        const auto reaction = provider->GetAnchorReaction(anchors);
        if (!reaction || reaction->anchors.empty() || !ZRandom::main().Chance(reaction->chance))
            continue;

        const Ref<Anchor> anchor = MyUtils::GetRandom(reaction->anchors);
        // Struck off before the copy is made, so the anchor is spent even if the prototype yields
        // nothing.
        std::erase(anchors, anchor);
        const auto content = provider->Emit(*anchor);
        if (!content || !content->IsAlive())
            continue;
        content->coordinate = anchor->coordinate;
        space->AddItem(content);
        // Comes after joining the space, because a bubble ignores a position until it has a body.
        content->SetPosition(anchor->position());
        placed.emplace_back(content);
    }
    return placed;
}

}
