#pragma once

#include "game/field/anchors/Anchor.h"

namespace Hexpop
{

// Sprinkles a new stage with power-ups.
class AnchorReactor final : public GameEntity
{
public:
    // Offers the anchors left to each providing prototype once, in the order of the level content, even when none are
    // left; an anchor takes one power-up at most. Gives what was placed, which is in the space already.
    std::vector<Ref<HexaSlotContent>> GetReactions(Anchors anchors) const;
};

}
