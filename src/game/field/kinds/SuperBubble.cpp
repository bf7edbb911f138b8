/*
 * Lets the struck bubble's own friend test decide whether the super bubble joins it, and adds a
 * hit to each join. Its drawn colours come from the shared rainbow, not from its item colour.
 */
#include "game/field/kinds/SuperBubble.h"

#include "game/field/colors/RainbowProvider.h"
#include "kit/utilities/colors/Colors.h"

namespace Hexpop
{

BubbleCollisionReaction SuperBubble::GetBulletHit(BubbleCollisionType, const Bubble& bullet, const Bubble& bubble)
{
    using enum BubbleCollisionReaction;
    const bool joins = dynamic_cast<const SuperBubble*>(&bullet) && bubble.IsChunkFriendWith(bullet);
    return joins ? Chunk | BubbleCollisionReaction::Hit : None;
}

bool SuperBubble::IsChunkFriendWith(const Bubble& other) const
{
    // The colored() test comes first, so that color() is compared only for a bubble that reports
    // having one.
    return other.colored() && IsMatchWith(other.color(), color());
}

Color SuperBubble::GetColor() const
{
    return RainbowProvider::GetRainbow();
}

Color SuperBubble::GetDecorColor()
{
    constexpr float brightness = 0.2f;
    return Brightness(GetColor(), brightness);
}

}
