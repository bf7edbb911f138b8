/*
 * Settles contacts between lava and other bubbles by class and material, and computes the pulsing
 * decoration colour from the clock, so the glow needs no state of its own.
 */
#include "game/field/kinds/Lava.h"

#include "engine/core/Time.h"
#include "kit/utilities/colors/Colors.h"

namespace Hexpop
{

namespace
{

// The glow swings between two colours and two brightnesses. The frequencies are in half swings a second.
constexpr Color decorColorA{1, 0.34f, 0.05f};
constexpr Color decorColorB{1, 0.54f, 0.09f};
constexpr float decorColorFreq = 2;
constexpr float decorBrightnessA = 0.25f;
constexpr float decorBrightnessB = 0.3f;
constexpr float decorBrightnessFreq = 3.2f;

bool IsLava(const Bubble& bubble)
{
    return dynamic_cast<const Lava*>(&bubble) != nullptr;
}

bool IsLavaViktim(const Bubble& bubble)
{
    return !bubble.Is(BubbleMaterialProperty::Strong);
}

}

BubbleCollisionReaction Lava::GetBulletHit(BubbleCollisionType, const Bubble& bullet, const Bubble& bubble)
{
    using enum BubbleCollisionReaction;
    // Lava carries Strong itself, so lava against lava, or against a stone, falls through both
    // tests and gives None.
    if (IsLava(bullet) && IsLavaViktim(bubble))
        return HitMe;
    return IsLava(bubble) && IsLavaViktim(bullet) ? HitBullet : None;
}

BubbleMaterialProperty Lava::GetMaterialProperty() const
{
    return BubbleMaterialProperty::Hot | BubbleMaterialProperty::Strong;
}

bool Lava::IsChunkFriendWith(const Bubble& other) const
{
    return IsLava(other);
}

Color Lava::GetDecorColor()
{
    // The sine is shifted from -1..1 to 0..1 to serve as a blend factor. At frequency 2 it peaks
    // at 0.25 s, bottoms out at 0.75 s and repeats each second.
    const auto pulse = [](float frequency) { return (1 + std::sin(Time::time() * pi * frequency)) / 2; };
    return Brightness(Lerp(decorColorA, decorColorB, pulse(decorColorFreq)),
                      Lerp(decorBrightnessA, decorBrightnessB, pulse(decorBrightnessFreq)));
}

}
