#pragma once

#include "game/field/bubbles/BubbleTraits.h"
#include "game/field/bubbles/DestroyableBubble.h"

namespace Hexpop
{

// A shot that lets loose a butterfly for each mount and balloon in view, to cut it.
class Butterflies final : public DestroyableBubble, public INodeBubble, public IBoosterBullet
{
    void OnCreateDestroyingEffect(IEffect& effect) override;
    Coroutine Releasing(Vector2 origin);
};

}
