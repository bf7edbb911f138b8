#pragma once

#include "game/field/bubbles/ColoredBubble.h"

namespace Hexpop
{

// Pops whatever soft thing touches it, even one of its own colour.
class Prickly final : public ColoredBubble
{
public:
    // It serves glass shards too.
    static BubbleCollisionReaction GetBulletHit(BubbleCollisionType type, const Bubble& bullet, const Bubble& bubble);

    BubbleMaterialProperty GetMaterialProperty() const override;
};

}
