#pragma once

#include "game/field/bubbles/ColoredBubble.h"

namespace Hexpop
{

// Takes a shot of any colour.
class BubbleRainbow final : public DestroyableBubble
{
public:
    static BubbleCollisionReaction GetBulletHit(BubbleCollisionType type, const Bubble& bullet, const Bubble& bubble);

    bool IsChunkFriendWith(const Bubble& other) const override;
};

// When it pops, it strikes a few other bubbles in view at random.
class BubbleRainbowBomb final : public ColoredBubble, public INodeBubble
{
    void OnCreateDestroyingEffect(IEffect& effect) override;
};

}
