/*
 * Declares a bubble whose friends and looks follow from its item colour. The overrides answer for
 * one bubble, while the static GetBulletHit judges a shot and its target from outside both.
 */
#pragma once

#include "game/field/bubbles/BubbleTraits.h"
#include "game/field/bubbles/DestroyableBubble.h"
#include "game/level/content/ContentTraits.h"

namespace Hexpop
{

// The ordinary bubble, which joins those of its colour.
class ColoredBubble : public DestroyableBubble, public IColored, public IDecorator, public IColorBlindAgent
{
public:
    using DestroyableBubble::DestroyableBubble;

    static BubbleCollisionReaction GetBulletHit(BubbleCollisionType type, const Bubble& bullet, const Bubble& bubble);

    BubbleMaterialProperty GetMaterialProperty() const override { return BubbleMaterialProperty::Colored; }
    bool IsChunkFriendWith(const Bubble& other) const override;
    Color GetColor() const override;
    // Depends on the state at the time of the call, so the answer can change once the bubble is no
    // longer a shot.
    bool CanBeTrimmed() const override { return !IsShot(); }
    Color GetDecorColor() override;
    void SetColorBlind(bool enabled) override;
};

}
