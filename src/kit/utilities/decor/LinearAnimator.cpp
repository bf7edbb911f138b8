/*
 * Moves rotation, scale, position and alpha along sine waves around the values the object had at
 * Start. Update advances the clock first, then sets each enabled property from its offset and the
 * time. Results are absolute, not added to the last frame's, so they do not drift, and a change
 * made elsewhere to an enabled property is overwritten. Start must therefore run before the first
 * Update.
 */
#include "kit/utilities/decor/LinearAnimator.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "kit/utilities/random/ZRandom.h"

#include <array>

namespace Zerith
{

namespace
{

constexpr float latestLocalStart = 10;

// Either may be null.
std::array<Tinted*, 2> TintedOf(const SceneObject& object)
{
    return {object.Peek<SpriteRenderer>(), object.Peek<Graphic>()};
}

}

void LinearAnimator::Describe(Fields& fields)
{
    BaseBehaviour::Describe(fields);
    fields("localTime", localTime);
    fields("unscaledTime", unscaledTime);

    // The spelling varies, as in rotZampl and alphaAmpl, so each name is passed whole instead of
    // being built from the first.
    const auto wave = [&fields](Wave& described, const char* name, const char* amplitude, const char* frequency) {
        fields(name, described.enabled);
        fields(amplitude, described.amplitude);
        fields(frequency, described.frequency);
    };
    wave(rotZ, "rotZ", "rotZampl", "rotZfreq");
    fields("rotZphase", rotZ.phase);
    fields("rotZvelocity", rotZvelocity);
    wave(sizeX, "sizeX", "sizeXampl", "sizeXfreq");
    wave(sizeY, "sizeY", "sizeYampl", "sizeYfreq");
    wave(posX, "posX", "posXampl", "posXfreq");
    fields("posXphase", posX.phase);
    wave(posY, "posY", "posYampl", "posYfreq");
    fields("posYphase", posY.phase);
    wave(alpha, "alpha", "alphaAmpl", "alphaFreq");
    fields("alphaPhase", alpha.phase);
}

void LinearAnimator::Start()
{
    if (localTime)
        time = ZRandom::main().Range(0.f, latestLocalStart);

    const Transform& pose = transform();
    rotZ.offset = pose.localRotation();
    sizeX.offset = pose.localScale().x;
    sizeY.offset = pose.localScale().y;
    posX.offset = pose.localPosition().x;
    posY.offset = pose.localPosition().y;
    // With both components present the sprite's alpha is the one at rest, and SetAlpha then gives
    // both the same value.
    if (const auto [sprite, graphic] = TintedOf(object()); sprite || graphic)
        alpha.offset = (sprite ? sprite : graphic)->color().a;
}

void LinearAnimator::Update()
{
    AdvanceClock();
    // A disabled axis keeps its current value, so one axis can sway while other code moves the
    // other.
    const auto swayed = [this](const Wave& x, const Wave& y, Vector2 current) {
        return Vector2{x.enabled ? x.At(x.phase + x.frequency * time) : current.x,
                       y.enabled ? y.At(y.phase + y.frequency * time) : current.y};
    };

    Transform& pose = transform();
    // Here the frequency multiplies the phase too, unlike for position. With frequency 2 and phase
    // 1, rotation starts at the sine of 2 and position at the sine of 1.
    if (rotZ.enabled)
        pose.SetLocalRotation(rotZvelocity * time + rotZ.At(rotZ.frequency * (rotZ.phase + time)));
    if (sizeX.enabled || sizeY.enabled)
        pose.SetLocalScale(swayed(sizeX, sizeY, pose.localScale()));
    if (posX.enabled || posY.enabled)
        pose.SetLocalPosition(swayed(posX, posY, pose.localPosition()));
    if (alpha.enabled)
        SetAlpha(alpha.At(alpha.frequency * (alpha.phase + time)));
}

// The local clock adds up frame times from its random start. The shared one is read afresh each
// frame, so objects with equal settings move together.
void LinearAnimator::AdvanceClock()
{
    if (localTime)
        time += unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    else
        time = unscaledTime ? Time::unscaledTime() : Time::time();
}

void LinearAnimator::SetAlpha(float value) const
{
    for (Tinted* const tinted : TintedOf(object()))
    {
        if (tinted)
            tinted->SetColor(tinted->color().WithAlpha(value));
    }
}

}
