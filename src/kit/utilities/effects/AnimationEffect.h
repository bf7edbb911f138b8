/*
 * Starts its clip through the animator and is complete whenever nothing is playing, so without an
 * animator it completes at once.
 */
#pragma once

#include "kit/utilities/effects/IEffect.h"

namespace Zerith
{

// Plays the clip "Effect" of its ContentAnimator.
class AnimationEffect : public IEffect, public IReserved
{
public:
    bool IsComplete() const override { return !IsAnimating(); }
    void Rollout() override { IEffect::Rollout(); }

protected:
    void Launch(const Ref<LiveContext>&, float) override { PlayClip("Effect"); }
};

}
