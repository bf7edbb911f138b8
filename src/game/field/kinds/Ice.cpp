#include "game/field/kinds/Ice.h"

#include "game/level/colors/SetSpriteColor.h"
#include "kit/runtime/content/AssetManager.h"
#include "kit/runtime/spaces/Space.h"
#include "kit/ui/behaviours/ContentAnimator.h"
#include "kit/ui/behaviours/ContentSound.h"
#include "kit/utilities/effects/IEffect.h"

#include <utility>

namespace Hexpop
{

void Ice::Uncover()
{
    if (!std::exchange(_covered, false))
        return;
    if (animator)
        animator->Play("Uncover");
    if (sound)
        sound->Play("Uncover");

    const auto effect = AssetManager::Emit<IEffect>("IceUncoverEffect", context);
    if (!effect)
        return;
    effect->object().SetParent(space->root);
    effect->transform().SetPosition(position());
    Hexpop::Repaint(effect->object(), color());
    effect->Play(context);
}

BubbleMaterialProperty Ice::GetMaterialProperty() const
{
    using enum BubbleMaterialProperty;
    return _covered ? Colored | Cold : Colored;
}

bool Ice::FilterCollision(const Bubble& other)
{
    if (other.role() == Role::Bullet)
        Uncover();
    return true;
}

Color Ice::GetColor() const
{
    constexpr Color frost{0.65f, 0.81f, 0.85f};
    return _covered ? frost : ColoredBubble::GetColor();
}

}
