#pragma once

#include "kit/runtime/content/ContextedBehaviour.h"

namespace Zerith
{

class ContentAnimator;
class ContentSound;

// Something that is emitted from the catalogue, shows itself once and goes away.
class IEffect : public ContextedBehaviour
{
public:
    // Does nothing the second time, unless the effect has been through the pool.
    void Play(const Ref<LiveContext>& context, float speedScale = 1);
    virtual bool IsComplete() const = 0;

    void Initialize() override;
    virtual void Rollout() { isStarted = false; }
    void Describe(Fields& fields) override;

    // Kills the effect once it is complete.
    bool killAfterLifetime = true;

protected:
    virtual void Launch(const Ref<LiveContext>& context, float speedScale) = 0;

    // An effect needs neither a sound player nor an animator.
    void PlaySound(const std::string& name) const;
    void PlayClip(const std::string& name) const;
    bool IsAnimating() const;

private:
    Ref<ContentSound> sound;
    Ref<ContentAnimator> animator;
    bool isStarted = false;
};

}
