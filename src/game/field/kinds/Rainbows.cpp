/*
 * Holds the joining rule of the rainbow bubble and the strike of the rainbow bomb. The first is a
 * plain test on a pair of bubbles, while the second picks its targets when the destroying effect
 * is created and hits each one when its token arrives.
 */
#include "game/field/kinds/Rainbows.h"

#include "game/field/Tokens.h"
#include "game/level/stage/LevelEdges.h"
#include "kit/utilities/random/RandomPicks.h"

#include <algorithm>

namespace Hexpop
{

namespace
{

constexpr std::size_t maxStrikes = 3;

bool IsRainbow(const Bubble& bubble)
{
    return dynamic_cast<const BubbleRainbow*>(&bubble) != nullptr;
}

}

BubbleCollisionReaction BubbleRainbow::GetBulletHit(BubbleCollisionType, const Bubble& bullet, const Bubble& bubble)
{
    using enum BubbleCollisionReaction;
    const auto joins = [](const Bubble& rainbow, const Bubble& other) {
        // The pair is tried both ways round, so a rainbow may be the shot or the bubble struck.
        // Covered ice joins too, since it keeps its Colored flag.
        return IsRainbow(rainbow) && other.Is(BubbleMaterialProperty::Colored);
    };
    return joins(bullet, bubble) || joins(bubble, bullet) ? Chunk | HitChunk : None;
}

bool BubbleRainbow::IsChunkFriendWith(const Bubble& other) const
{
    return IsRainbow(other);
}

void BubbleRainbowBomb::OnCreateDestroyingEffect(IEffect& effect)
{
    const Rect view = context->Get<LevelEdges>()->edge();
    auto targets = Unsort(context
                              ->GetAll<DestroyableBubble>(
                                  [&](const Bubble& each) { return each.chunk() && view.Contains(each.position()); })
                              .Snapshot());
    // The list is shuffled before it is cut, which makes the choice random. The minimum keeps a
    // short list from growing: 10 targets become 3, but 2 stay 2.
    targets.resize(std::min(targets.size(), maxStrikes));

    for (const auto& target : targets)
        LaunchAt(*target, {.effect = nodeEffectID, .from = position(), .onReach = [target] { target->Hit(); }});
    ColoredBubble::OnCreateDestroyingEffect(effect);
}

}
