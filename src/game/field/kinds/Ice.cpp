/*
 * Keeps one covered flag that decides both the material and the drawn colour. A shot or the start
 * of destruction clears it through Uncover, which also plays the reveal.
 */
#include "game/field/kinds/Ice.h"

#include "game/level/colors/SetSpriteColor.h"
#include "game/level/content/PlaceEffect.h"
#include "kit/ui/behaviours/ContentAnimator.h"
#include "kit/ui/behaviours/ContentSound.h"
#include "kit/utilities/effects/IEffect.h"

#include <utility>

namespace Hexpop
{

void Ice::Uncover()
{
    // The flag is cleared before anything plays, so destruction that follows a shot returns here
    // instead of playing the reveal twice.
    if (!std::exchange(_covered, false))
        return;
    if (animator)
        animator->Play("Uncover");
    if (sound)
        sound->Play("Uncover");

    if (const auto effect = PlaceEffect<IEffect>(*space, "IceUncoverEffect", position()))
    {
        Hexpop::Repaint(effect->object(), color());
        effect->Play(context);
    }
}

BubbleMaterialProperty Ice::GetMaterialProperty() const
{
    using enum BubbleMaterialProperty;
    return _covered ? Colored | Cold : Colored;
}

bool Ice::FilterCollision(const Bubble& other)
{
    if (other.IsShot())
        Uncover();
    return true;
}

Color Ice::GetColor() const
{
    constexpr Color frost{0.65f, 0.81f, 0.85f};
    return _covered ? frost : ColoredBubble::GetColor();
}

}
