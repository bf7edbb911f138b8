#pragma once

#include "game/field/bubbles/BubbleTraits.h"
#include "game/field/bubbles/DestroyableBubble.h"

namespace Hexpop
{

// Burns whatever soft thing is shot at it or falls on it, and stays.
class Lava final : public DestroyableBubble, public IDecorator
{
public:
    static BubbleCollisionReaction GetBulletHit(BubbleCollisionType type, const Bubble& bullet, const Bubble& bubble);

    BubbleMaterialProperty GetMaterialProperty() const override;
    bool IsChunkFriendWith(const Bubble& other) const override;
    Color GetColor() const override { return {1, 0.57f, 0.16f}; }
    Color GetDecorColor() override;
};

}
