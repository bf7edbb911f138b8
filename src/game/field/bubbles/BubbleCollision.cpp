/*
 * Keeps one table of collision rules for the whole process, sorted once at loading, and returns
 * the first answer that a rule gives to a contact.
 */
#include "game/field/bubbles/BubbleCollision.h"

#include "engine/core/ProcessWide.h"
#include "game/field/bubbles/Bubble.h"

#include <algorithm>

namespace Hexpop
{

namespace
{

struct Registry
{
    std::vector<BubbleCollision> collisions;
};

}

void BubbleCollision::InitializeOnLoad(std::vector<BubbleCollision> collisions)
{
    // Has to be stable to keep the table's order among equals: priorities 5a, 9, 5b become 9, 5a,
    // 5b.
    std::ranges::stable_sort(collisions, std::greater(), &BubbleCollision::priority);
    ProcessWide<Registry>().collisions = std::move(collisions);
}

BubbleCollisionReaction BubbleCollision::Collide(BubbleCollisionType type, Bubble& bullet, Bubble& bubble)
{
    using enum BubbleCollisionReaction;
    if (!bullet.IsIntact() || !bubble.IsIntact())
        return None;

    // Both are asked whatever the other says: being asked is how ice learns of a shot.
    const bool bulletAccepts = bullet.FilterCollision(bubble);
    if (!bubble.FilterCollision(bullet) || !bulletAccepts)
        return None;

    for (const BubbleCollision& rule : ProcessWide<Registry>().collisions)
    {
        // Types are bits: a rule for AnyHit, 3, is asked about FallingHit, 2, but not about
        // ChunkCollision, 4.
        const auto reaction = HasAny(rule.type, type) ? rule.method(type, bullet, bubble) : None;
        if (reaction == None)
            continue;
        // Points away from the other bubble: a bullet straight below gives the bubble (0, 1) and
        // itself (0, -1).
        bubble.hitDirection = (bubble.position() - bullet.position()).normalized();
        bullet.hitDirection = -bubble.hitDirection;
        return reaction;
    }
    return None;
}

}
