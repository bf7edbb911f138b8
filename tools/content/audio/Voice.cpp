#include "content/audio/Voice.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace Hexpop::Synthesis
{

namespace
{
constexpr float pi = std::numbers::pi_v<float>;
constexpr float vibratoHertz = 5.5f;
constexpr float chorusLevel = 0.5f;
constexpr float decayDecibels = -60;
// Safely below half the sample rate, above which a tone folds back as a whistle.
constexpr float highestFrequency = 18000;
// A partial this faint cannot change a 16-bit sample.
constexpr float silentLevel = 1e-5f;

float SecondsAt(std::size_t sample)
{
    return static_cast<float>(sample) / sampleRate;
}

// What the level is multiplied by at every sample.
float DecayFactor(float seconds)
{
    return seconds > 0 ? FromDecibels(decayDecibels / (seconds * sampleRate)) : 1;
}

// The frequency at every sample.
Signal PitchCurve(const Voice& voice, float frequency, std::size_t length)
{
    Signal curve(length, frequency);
    if (voice.bend == 0 && voice.vibrato == 0)
        return curve;

    for (std::size_t i = 0; i < length; ++i)
    {
        const float time = SecondsAt(i);
        curve[i] = Transpose(frequency, voice.bend * std::exp(-time / voice.glide) +
                                            voice.vibrato * std::sin(2 * pi * vibratoHertz * time));
    }
    return curve;
}

void AddPartial(Signal& signal, const Signal& pitch, const Partial& partial, float decay)
{
    const float factor = DecayFactor(decay / partial.damping);
    float level = partial.level;
    double turns = 0;
    for (std::size_t i = 0; i < signal.size() && std::abs(level) > silentLevel; ++i)
    {
        const float frequency = pitch[i] * partial.ratio;
        if (frequency < highestFrequency)
            signal[i] += level * std::sin(2 * pi * static_cast<float>(turns));
        turns += frequency / sampleRate;
        if (turns >= 1)
            turns -= 1;
        level *= factor;
    }
}

Signal Tone(const Voice& voice, const Signal& pitch)
{
    Signal signal(pitch.size());
    for (const Partial& partial : voice.timbre->partials)
    {
        AddPartial(signal, pitch, partial, voice.decay);
        if (voice.chorus == 0)
            continue;
        for (const float detune : {-voice.chorus, voice.chorus})
            AddPartial(signal, pitch, {Transpose(partial.ratio, detune), partial.level * chorusLevel, partial.damping},
                       voice.decay);
    }
    return signal;
}

// White noise through a state-variable band-pass filter, in the trapezoidal form that stays stable while it sweeps.
Signal Noise(const Voice& voice, const Signal& pitch)
{
    // The standard fixes this engine's output, unlike that of its distributions, so every build sounds the same.
    std::minstd_rand random(static_cast<unsigned>(pitch.front()));
    const float factor = DecayFactor(voice.decay);
    float level = 1;
    float bandState = 0;
    float lowState = 0;

    Signal signal(pitch.size());
    for (std::size_t i = 0; i < signal.size(); ++i)
    {
        const float white = 2 * static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max()) - 1;
        const float cutoff = std::tan(pi * std::min(pitch[i], highestFrequency) / sampleRate);
        const float band = (bandState + cutoff * (white - lowState)) / (1 + cutoff * (cutoff + 1 / voice.resonance));
        lowState += 2 * cutoff * band;
        bandState = 2 * band - bandState;
        signal[i] = band * level;
        level *= factor;
    }
    // A low or narrow band passes little of the noise; `gain` should mean the same for all of them.
    Normalize({&signal, 1}, 1);
    return signal;
}

float Ease(float progress)
{
    const float clamped = std::clamp(progress, 0.f, 1.f);
    return clamped * clamped * (3 - 2 * clamped);
}
}

Signal Voice::Play(float frequency, float holdSeconds) const
{
    const float seconds = holdSeconds + release;
    const Signal pitch = PitchCurve(*this, frequency, ToSamples(seconds));
    Signal signal = timbre->partials.empty() ? Noise(*this, pitch) : Tone(*this, pitch);
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] *= gain * Ease(SecondsAt(i) / attack) * Ease((seconds - SecondsAt(i)) / release);
    return signal;
}

}
