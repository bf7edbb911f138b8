/*
 * Frees a popped bubble of its modifiers and joints before the animation, so nothing hangs from it
 * meanwhile.
 */
#include "game/field/bubbles/DestroyableBubble.h"

#include "kit/ui/behaviours/ContentAnimator.h"

namespace Hexpop
{

Coroutine DestroyableBubble::Destroying()
{
    HitModifiers();
    BreakJoints();
    if (!bubbleBody)
        co_return;
    bubbleBody->SetupForDestroying();
    bubbleBody->SetEnabled(false);
    if (animator)
        co_yield animator->PlayAndWait("Destroying");
}

}
