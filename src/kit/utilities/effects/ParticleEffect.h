#pragma once

#include "kit/utilities/effects/IEffect.h"

namespace Vantra
{
class ParticleSystem;
}

namespace Zerith
{

// Plays every particle system on its object and below. With a looping one it lasts until it is stopped.
class ParticleEffect : public IEffect, public IReserved
{
public:
    // Seconds from its start until its last particle is gone.
    static float GetDuration(const ParticleSystem& system);

    // Ends the emission and lets the particles die out.
    void Stop();

    bool IsComplete() const override;
    void Rollout() override;

protected:
    void Launch(const Ref<LiveContext>& context, float speedScale) override;

private:
    std::vector<Ref<ParticleSystem>> Systems() const;

    // In game time.
    float deathTime = 0;
};

}
