#pragma once

#include "game/Game.h"
#include "kit/runtime/content/ContextedBehaviour.h"

namespace Zerith
{
class ContentAnimator;
}

namespace Hexpop
{

// The pointing hand. Its origin is the fingertip.
class Finger : public ContextedBehaviour, public IReserved
{
public:
    Ref<ContentAnimator> animator() const;

    void Rollout() override;
};

}
