/*
 * Settles contacts by material flags and not by class, so another kind that carries Prickly can
 * share the rule. The bullet's spikes are tested first, and HitBullet is considered only when that
 * test fails.
 */
#include "game/field/kinds/Prickly.h"

namespace Hexpop
{

namespace
{

bool IsPricklyBubble(const Bubble& bubble)
{
    return bubble.Is(BubbleMaterialProperty::Prickly);
}

bool IsPricklyViktim(const Bubble& bubble)
{
    return !bubble.Is(BubbleMaterialProperty::Strong | BubbleMaterialProperty::Prickly);
}

}

BubbleCollisionReaction Prickly::GetBulletHit(BubbleCollisionType, const Bubble& bullet, const Bubble& bubble)
{
    using enum BubbleCollisionReaction;
    if (IsPricklyBubble(bullet) && IsPricklyViktim(bubble))
        return HitMe;
    return IsPricklyBubble(bubble) && IsPricklyViktim(bullet) ? HitBullet : None;
}

BubbleMaterialProperty Prickly::GetMaterialProperty() const
{
    return BubbleMaterialProperty::Colored | BubbleMaterialProperty::Prickly;
}

}
