/*
 * Declares a bubble whose item colour is fixed: color() answers Universal and SetColor ignores its
 * argument, so recolouring cannot change what it matches. The colours for drawing are computed
 * apart from it.
 */
#pragma once

#include "game/field/bubbles/BubbleTraits.h"
#include "game/field/bubbles/DestroyableBubble.h"
#include "game/level/content/ContentTraits.h"

namespace Hexpop
{

// A shot that matches every colour, and always pops what it joins.
class SuperBubble final : public DestroyableBubble, public IColored, public IDecorator
{
public:
    static BubbleCollisionReaction GetBulletHit(BubbleCollisionType type, const Bubble& bullet, const Bubble& bubble);

    ItemColor color() const override { return ItemColor::Universal; }
    void SetColor(ItemColor) override {}

    bool IsChunkFriendWith(const Bubble& other) const override;
    Color GetColor() const override;
    Color GetDecorColor() override;
};

}
