#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <random>

namespace Vantra
{

// A value that each particle draws for itself. Written [min, max], or as one number.
struct ParticleRange
{
    float min = 0;
    float max = 0;
};

template <>
struct FieldCodec<ParticleRange>
{
    static void Load(ParticleRange& value, const DataNode& node, SceneObject*);
    static std::string Print(const ParticleRange& value);
};

// Emits sprites that move and fade by themselves. Its colour is the start colour: it goes to the particles born from
// then on. Lengths are in the object's local units.
class ParticleSystem final : public Renderer
{
public:
    enum class Space
    {
        // Particles stay behind when the object moves.
        World,
        Local
    };

    struct Burst
    {
        // Seconds into each round.
        float time = 0;
        int count = 0;

        void Describe(Fields& fields);
    };

    // A round of emission, in seconds.
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    // Starts as if it had been playing for a particle's lifetime.
    bool prewarm = false;
    bool unscaledTime = false;
    Space space = Space::World;
    int maxParticles = 500;

    // While this is off the system plays on, but nothing is born.
    bool emissionEnabled = true;
    // Particles a second, and for each world unit that the object moves.
    float rate = 0;
    float rateOverDistance = 0;
    std::vector<Burst> bursts;

    // Particles are born within this box, and then up to `radius` along their heading.
    Vector2 box;
    float radius = 0;
    // The middle and the width of the fan of headings, in degrees.
    float direction = 90;
    float spread = 360;

    std::shared_ptr<Sprite> sprite;
    ParticleRange startLifetime{1, 1};
    ParticleRange startSpeed;
    // The sprite's width.
    ParticleRange startSize{0.2f, 0.2f};
    ParticleRange startRotation;
    // Degrees a second.
    ParticleRange spin;
    // Each particle takes one of these, multiplied by the start colour.
    std::vector<Color> palette;

    Vector2 gravity;
    // The rate at which speed is lost, per second.
    float drag = 0;
    // Added to the motion of every particle, in world units a second.
    Vector2 worldVelocity;
    // Turns the sprite's +x towards where the particle is heading.
    bool alignToVelocity = false;
    // Evenly spaced keys from birth to death.
    std::vector<float> sizeOverLifetime;
    std::vector<float> alphaOverLifetime{1, 1, 0};

    // Begins a round, unless one is under way.
    void Play();
    // Ends the emission. The particles live on.
    void Stop();
    // Removes the particles.
    void Clear();
    // True while it emits or has particles.
    bool isPlaying() const { return emitting || !particles.empty(); }
    int particleCount() const { return static_cast<int>(particles.size()); }

    // The same seed plays the same way.
    void SetSeed(std::uint32_t seed) { random.seed(seed); }

    // Rasterises the sprite ahead for every size its particles take, drawn through `toPixels` times a scale from
    // `lowest` to `highest`.
    void PrepareScales(const Affine& toPixels, float lowest, float highest) const;

    // Advances every running system by the frame's time. The frame loop calls it.
    static void StepAll();

    void Describe(Fields& fields) override;

private:
    struct Particle
    {
        Vector2 position;
        Vector2 velocity;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
        Color color;
    };

    void OnConstructed() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;

    void Step(float seconds);
    void Move(float seconds, const Affine& localToWorld);
    int CountBirths(float seconds, float distance);
    void Emit(const Affine& localToSpace);
    float Pick(ParticleRange range);

    std::vector<Particle> particles;
    std::minstd_rand random;
    // Where the object was at the last step of this round.
    std::optional<Vector2> lastPosition;
    float roundTime = 0;
    // The fraction of a particle that the rates have earned so far.
    float owed = 0;
    bool emitting = false;
};

EnumNames<ParticleSystem::Space> NamesOf(ParticleSystem::Space);

}
