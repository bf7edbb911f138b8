#pragma once

#include "game/field/bubbles/Bubble.h"
#include "game/level/content/ContentTraits.h"

namespace Hexpop
{

// A bubble that a hit pops.
class DestroyableBubble : public Bubble, public IDestroyable
{
public:
    using Bubble::Bubble;

    Coroutine Destroying() override;
};

}
