/*
 * Runs the shared life of an effect: Play wakes the object, hands over to the subclass's Launch
 * and, if asked, starts a global coroutine that polls IsComplete and then kills the effect. The
 * isStarted flag blocks a second Play until Rollout clears it.
 */
#include "kit/utilities/effects/IEffect.h"

#include "engine/core/Handle.h"
#include "engine/render/TrailRenderer.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/ui/behaviours/ContentAnimator.h"
#include "kit/ui/behaviours/ContentSound.h"

namespace Zerith
{

namespace
{

// It outlives the effect, which may be destroyed with its space, or be killed and emitted again.
Coroutine KillTimer(Handle<IEffect> effect)
{
    // The handle is tested again after each frame's wait, before the effect is touched.
    while (effect && !effect->IsComplete())
        co_yield nextFrame;
    if (effect)
        effect->Kill();
}

}

void IEffect::Play(const Ref<LiveContext>& context, float speedScale)
{
    if (isStarted)
        return;
    if (!isInitialized())
        Initialize();

    object().SetActive(true);
    // Otherwise the trail could still show points from before this use.
    if (const auto trail = object().Get<TrailRenderer>())
        trail->Clear();
    // Set before Launch, so a Play made from inside it returns at once.
    isStarted = true;

    const Handle<IEffect> thisUse = this;
    Launch(context, speedScale);
    if (killAfterLifetime)
        GlobalCoroutine::Run(KillTimer(thisUse));
}

void IEffect::Initialize()
{
    sound = object().Get<ContentSound>();
    animator = object().Get<ContentAnimator>();
    ContextedBehaviour::Initialize();
}

void IEffect::Describe(Fields& fields)
{
    ContextedBehaviour::Describe(fields);
    fields("killAfterLifetime", killAfterLifetime);
}

void IEffect::PlaySound(const std::string& name) const
{
    if (sound)
        sound->Play(name);
}

void IEffect::PlayClip(const std::string& name) const
{
    if (animator)
        animator->Play(name);
}

bool IEffect::IsAnimating() const
{
    return animator && animator->IsPlaying();
}

}
