#pragma once

#include "game/field/bubbles/DestroyableBubble.h"

namespace Hexpop
{

// Breaks together with whatever soft thing strikes it, and throws off shards that cut.
class Glass final : public DestroyableBubble
{
public:
    using DestroyableBubble::DestroyableBubble;

    static BubbleCollisionReaction GetBulletHit(BubbleCollisionType type, const Bubble& bullet, const Bubble& bubble);

    BubbleMaterialProperty GetMaterialProperty() const override;
    bool IsChunkFriendWith(const Bubble& other) const override;
    Color GetColor() const override { return {0.16f, 0.53f, 0.99f}; }

    bool isShard = false;

private:
    void OnCreateDestroyingEffect(IEffect& effect) override;
    void Shatter();
    Ref<Collider> ThrowShard();
};

}
