#pragma once

#include "game/field/bubbles/BubbleModifier.h"
#include "game/field/bubbles/BubbleTraits.h"
#include "game/level/content/ContentTraits.h"

namespace Vantra
{
class TargetJoint;
}

namespace Hexpop
{

// Pins its bubble to the place where the stage was built.
class BubbleMount final : public BubbleModifier, public IBubbleGlue, public IDestroyable
{
public:
    void OnAttachToBubble(Bubble& carrier) override;
    Coroutine Destroying() override;

private:
    void OnRemoveFromSpace(Space& space) override;
    void Release();

    Ref<TargetJoint> joint;
};

}
