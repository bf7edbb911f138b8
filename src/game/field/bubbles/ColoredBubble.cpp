/*
 * Derives matching, the reaction to a shot and the colours shown from the bubble's item colour.
 */
#include "game/field/bubbles/ColoredBubble.h"

#include "game/field/colors/RealColors.h"
#include "kit/utilities/colors/Colors.h"

namespace Hexpop
{

BubbleCollisionReaction ColoredBubble::GetBulletHit(BubbleCollisionType, const Bubble& bullet, const Bubble& bubble)
{
    using enum BubbleCollisionReaction;
    constexpr auto colored = BubbleMaterialProperty::Colored;
    // The target judges the match. A matching shot gets both flags, so it joins the chunk and hits
    // it; any other gets None.
    return bullet.Is(colored) && bubble.Is(colored) && bubble.IsChunkFriendWith(bullet) ? Chunk | HitChunk : None;
}

bool ColoredBubble::IsChunkFriendWith(const Bubble& other) const
{
    // Whether the other has a colour at all is checked before its colour is read.
    return other.colored() && IsMatchWith(other.color(), color());
}

Color ColoredBubble::GetColor() const
{
    return RealColors::Get(color());
}

Color ColoredBubble::GetDecorColor()
{
    constexpr float brightness = 0.3f;
    return Brightness(RealColors::Get(color()), brightness);
}

void ColoredBubble::SetColorBlind(bool enabled)
{
    Repaint(*this, color());
    if (body)
        body->SetColorBlind(enabled);
}

}
