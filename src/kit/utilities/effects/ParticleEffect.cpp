/*
 * Starts all particle systems together and works out one moment, deathTime, at which the effect
 * counts as complete. Launch sets it from the longest system, and Stop replaces it once emission
 * is off. With no systems the effect completes at once.
 */
#include "kit/utilities/effects/ParticleEffect.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <utility>

namespace Zerith
{

namespace
{

constexpr float endlessSeconds = 1e9f;

}

float ParticleEffect::GetDuration(const ParticleSystem& system)
{
    // A duration of 2 with lifetimes from 0.5 to 1 gives 3, as a particle may be born at the very
    // end.
    return system.duration + std::max(system.startLifetime.min, system.startLifetime.max);
}

void ParticleEffect::Stop()
{
    float longest = 0;
    for (const Ref<ParticleSystem>& system : Systems())
    {
        // Systems that were no longer emitting add nothing to the wait.
        if (std::exchange(system->emissionEnabled, false))
            longest = std::max(longest, GetDuration(*system));
    }
    deathTime = Time::time() + longest;
}

bool ParticleEffect::IsComplete() const
{
    return Time::time() >= deathTime;
}

void ParticleEffect::Rollout()
{
    IEffect::Rollout();
    for (const Ref<ParticleSystem>& system : Systems())
    {
        system->Stop();
        system->Clear();
    }
}

void ParticleEffect::Launch(const Ref<LiveContext>&, float)
{
    PlaySound("Destroying");
    const auto seed = static_cast<std::uint32_t>(Random::Bits());
    float longest = 0;
    for (const Ref<ParticleSystem>& system : Systems())
    {
        // Stop leaves this off and Rollout does not restore it, so a reused effect needs it here.
        system->emissionEnabled = true;
        // The systems share one seed, which is set only on those not yet playing.
        if (!system->isPlaying())
            system->SetSeed(seed);
        system->Play();
        longest = std::max(longest, system->loop ? endlessSeconds : GetDuration(*system));
    }
    deathTime = Time::time() + longest;
}

std::vector<Ref<ParticleSystem>> ParticleEffect::Systems() const
{
    return object().GetAllInChildren<ParticleSystem>(Inactive::Include);
}

}
