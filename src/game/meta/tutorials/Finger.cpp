/*
 * Rewinds the "Show" clip on Rollout, through the animator that it looks up on its own object.
 */
#include "game/meta/tutorials/Finger.h"

#include "kit/ui/behaviours/ContentAnimator.h"

namespace Hexpop
{

Ref<ContentAnimator> Finger::animator() const
{
    return object().Get<ContentAnimator>();
}

void Finger::Rollout()
{
    animator()->Rewind("Show");
}

}
