/*
 * Simulates and draws sprite particles. Play starts a round, and StepAll then advances the enabled
 * systems: Step moves and ages the living particles, counts the births that have come due and
 * emits them. Particles are kept in world or local space as `space` says, and Step, Move and Draw
 * convert to match. Random picks come from the system's own generator, so their order decides what
 * a seed gives.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ActiveList.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace Vantra
{

namespace
{

constexpr float prewarmStepSeconds = 0.1f;
constexpr float maxPrewarmSeconds = 60;

// 1 without keys.
float Sample(const std::vector<float>& keys, float progress)
{
    if (keys.size() < 2)
        return keys.empty() ? 1 : keys.front();
    // Keys {1, 1, 0} at progress 0.75 give place 1.5, index 1 and a value of 0.5.
    const float place = Clamp01(progress) * static_cast<float>(keys.size() - 1);
    // At progress 1 the place is the last key itself; the cap keeps index + 1 inside the list.
    const auto index = std::min<std::size_t>(TruncateToInt(place), keys.size() - 2);
    return Lerp(keys[index], keys[index + 1], place - static_cast<float>(index));
}

}

void FieldCodec<ParticleRange>::Load(ParticleRange& value, const DataNode& node, SceneObject*)
{
    const Vector2 ends = node.AsVector2();
    // Sorted, so [3, 1] loads as 1 to 3; PrepareScales relies on min being the smaller.
    value = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

std::string FieldCodec<ParticleRange>::Print(const ParticleRange& value)
{
    return fmt::format("[{}, {}]", value.min, value.max);
}

EnumNames<ParticleSystem::Space> NamesOf(ParticleSystem::Space)
{
    return {{"World", ParticleSystem::Space::World}, {"Local", ParticleSystem::Space::Local}};
}

void ParticleSystem::Burst::Describe(Fields& fields)
{
    fields("time", time);
    fields("count", count);
}

void ParticleSystem::Play()
{
    if (std::exchange(emitting, true))
        return;
    roundTime = 0;
    owed = 0;
    // The first step then measures no distance, so a move made between rounds leaves no trail.
    lastPosition.reset();
    if (!prewarm)
        return;
    // A lifetime of 2 seconds takes about 20 steps, and the cap allows about 600. If a round ends
    // on the way, the remaining steps still age its particles.
    for (float left = std::min(startLifetime.max, maxPrewarmSeconds); left > 0; left -= prewarmStepSeconds)
        Step(prewarmStepSeconds);
}

void ParticleSystem::Stop()
{
    emitting = false;
}

void ParticleSystem::Clear()
{
    particles.clear();
}

void ParticleSystem::StepAll()
{
    for (ParticleSystem* const system : ActiveList<ParticleSystem>::All())
    {
        const float seconds = system->unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (seconds > 0 && system->isPlaying())
            system->Step(seconds);
    }
}

void ParticleSystem::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields("duration", duration);
    fields("loop", loop);
    fields("playOnEnable", playOnEnable);
    fields("prewarm", prewarm);
    fields("unscaledTime", unscaledTime);
    fields("space", space);
    fields("maxParticles", maxParticles);
    fields("emissionEnabled", emissionEnabled);
    fields("rate", rate);
    fields("rateOverDistance", rateOverDistance);
    fields("bursts", bursts);
    fields("box", box);
    fields("radius", radius);
    fields("direction", direction);
    fields("spread", spread);
    fields("sprite", sprite);
    fields("startLifetime", startLifetime);
    fields("startSpeed", startSpeed);
    fields("startSize", startSize);
    fields("startRotation", startRotation);
    fields("spin", spin);
    fields("palette", palette);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("worldVelocity", worldVelocity);
    fields("alignToVelocity", alignToVelocity);
    fields("sizeOverLifetime", sizeOverLifetime);
    fields("alphaOverLifetime", alphaOverLifetime);
}

void ParticleSystem::OnConstructed()
{
    SetSeed(static_cast<std::uint32_t>(Random::Bits()));
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    ActiveList<ParticleSystem>::Join(*this);
    if (playOnEnable)
        Play();
}

void ParticleSystem::OnDisable()
{
    Renderer::OnDisable();
    ActiveList<ParticleSystem>::Leave(*this);
    // If emitting stayed true, Play would return early at the next enable and start no new round.
    Stop();
    Clear();
    // Hundreds of effects wait in the pool, and none needs room for particles there.
    particles.shrink_to_fit();
}

void ParticleSystem::PrepareScales(const Affine& toPixels, float lowest, float highest) const
{
    if (!sprite)
        return;
    // The keys are joined by straight lines, so the sizes between lie between theirs.
    const auto [least, most] =
        sizeOverLifetime.empty() ? std::ranges::min_max_result<float>{1, 1} : std::ranges::minmax(sizeOverLifetime);
    // The scale for a particle of size 1. Start sizes of 0.2 to 0.4 with keys {1, 0.5} need 0.1 to
    // 0.4 times this, before `lowest` and `highest`.
    const float unit = sprite->ScaleIn(toPixels) / sprite->bounds().width;
    sprite->PrepareScales(unit * startSize.min * least * lowest, unit * startSize.max * most * highest);
}

void ParticleSystem::Draw(DrawList& list)
{
    if (!sprite || particles.empty())
        return;

    const Affine spaceToWorld = space == Space::Local ? transform().LocalToWorld() : Affine();
    // White, because each particle took the system's colour at birth; paint() would apply it a
    // second time.
    const Paint base = Paint::Of(Color::white, material.get());
    const float spriteWidth = sprite->bounds().width;
    for (const Particle& particle : particles)
    {
        // Stays below 1, as Move has removed the expired, and Emit keeps zero lifetimes out of
        // this division.
        const float progress = particle.age / particle.lifetime;
        const float scale = particle.size * Sample(sizeOverLifetime, progress) / spriteWidth;
        const float rotation = particle.rotation + (alignToVelocity ? particle.velocity.angle() : 0);
        const Color tint = particle.color.WithAlpha(particle.color.a * Sample(alphaOverLifetime, progress));
        list.AddSprite(*sprite, spaceToWorld * Affine::FromPose(particle.position, rotation, {scale, scale}),
                       {tint * base.color, base.blend});
    }
}

void ParticleSystem::Step(float seconds)
{
    const Affine localToWorld = transform().LocalToWorld();
    // Comes before the births, so new particles start at age 0 and are first moved in the next
    // step.
    Move(seconds, localToWorld);
    if (!emitting)
        return;

    const Vector2 from = std::exchange(lastPosition, localToWorld.origin).value_or(localToWorld.origin);
    // Called even while emission is off or the system is full, so the round goes on and no backlog
    // bursts out later.
    const int due = CountBirths(seconds, Distance(from, localToWorld.origin));
    const int births = emissionEnabled ? std::min(due, maxParticles - particleCount()) : 0;
    for (int i = 1; i <= births; ++i)
    {
        // Spread along the way it came, or a fast shot would leave puffs instead of a trail.
        Affine pose = localToWorld;
        pose.origin = Lerp(from, localToWorld.origin, static_cast<float>(i) / births);
        Emit(space == Space::World ? pose : Affine());
    }
}

void ParticleSystem::Move(float seconds, const Affine& localToWorld)
{
    const bool inWorld = space == Space::World;
    // Gravity is in local units, so world space scales it; the drift is in world units, so local
    // space converts it back.
    const Vector2 pull = inWorld ? gravity * LargestScale(localToWorld) : gravity;
    const Vector2 drift = inWorld ? worldVelocity : localToWorld.Inverse().TransformVector(worldVelocity);
    // Exponential, so two half steps slow a particle by the same factor as one whole step.
    const float damping = std::exp(-drag * seconds);
    for (Particle& particle : particles)
    {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull * seconds) * damping;
        particle.position += (particle.velocity + drift) * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

int ParticleSystem::CountBirths(float seconds, float distance)
{
    const float start = std::exchange(roundTime, roundTime + seconds);
    const bool roundEnds = roundTime >= duration;
    // Without loop, a step of 0.5 seconds that starts at 0.75 in a 1 second round earns for only
    // 0.25 seconds.
    owed += rate * (loop ? seconds : std::min(seconds, duration - start)) + rateOverDistance * distance;
    for (const Burst& burst : bursts)
    {
        // The new time itself is excluded, so a burst on the border of two steps fires once. The
        // step that ends the round also takes the bursts still left, even those set later than the
        // duration.
        if (burst.time >= start && (burst.time < roundTime || roundEnds))
            owed += static_cast<float>(burst.count);
    }

    if (roundEnds)
    {
        roundTime = 0;
        emitting = loop;
    }
    // With 2.5 owed, 2 are born and 0.5 waits for the next step.
    const int births = FloorToInt(owed);
    owed -= static_cast<float>(births);
    return births;
}

void ParticleSystem::Emit(const Affine& localToSpace)
{
    constexpr ParticleRange centred{-0.5f, 0.5f};
    const Vector2 heading = Vector2::FromAngle(direction + spread * Pick(centred));
    const Vector2 inBox = box * Vector2{Pick(centred), Pick(centred)};
    // The root spreads them evenly over the disc.
    const Vector2 place = inBox + heading * (radius * std::sqrt(Pick({0, 1})));

    // Initialisers run in the order written, so moving a Pick changes what a given seed plays.
    const Particle particle{.position = localToSpace.TransformPoint(place),
                            .velocity = localToSpace.TransformVector(heading * Pick(startSpeed)),
                            .size = Pick(startSize) * LargestScale(localToSpace),
                            .rotation = Pick(startRotation),
                            .spin = Pick(spin),
                            .lifetime = Pick(startLifetime),
                            .color = palette.empty() ? color() : color() * palette[random() % palette.size()]};
    if (particle.lifetime > 0)
        particles.push_back(particle);
}

float ParticleSystem::Pick(ParticleRange range)
{
    return Lerp(range.min, range.max, static_cast<float>(random()) / static_cast<float>(random.max()));
}

}
