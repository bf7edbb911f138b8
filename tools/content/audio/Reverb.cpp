/*
 * Makes a reverb from six comb filters side by side, whose sum then runs through three diffusers
 * in a row. The combs give the decaying echoes and the diffusers smear them into a denser tail.
 * Every delay is a little longer for each further channel, so the channels ring differently.
 */
#include "content/audio/Reverb.h"

#include <array>

namespace Hexpop::Synthesis
{

namespace
{
// Delays in samples. Primes, so that their echoes seldom coincide and ring.
constexpr std::array<std::size_t, 6> combDelays{1129, 1277, 1409, 1523, 1667, 1801};
constexpr std::array<std::size_t, 3> diffuserDelays{547, 373, 211};
constexpr std::size_t delayPerChannel = 30;

constexpr float tailSeconds = 1.5f;
constexpr float tailDecibels = -60;
constexpr float trebleLoss = 0.35f;
constexpr float diffusion = 0.6f;
constexpr float combLevel = 0.25f;

void AddComb(Signal& output, const Signal& input, std::size_t delay)
{
    // Sets the loss of one round so that every comb falls by 60 dB in 1.5 seconds: a delay of 1129
    // samples loses about 1.02 dB a round, a factor of 0.89.
    const float feedback = FromDecibels(tailDecibels * static_cast<float>(delay) / (tailSeconds * sampleRate));
    Signal line(delay);
    float dulled = 0;
    for (std::size_t i = 0; i < output.size(); ++i)
    {
        // The slot still holds what was written `delay` samples ago, so it must be read before it
        // is overwritten below.
        float& slot = line[i % delay];
        output[i] += slot * combLevel;
        // A low-pass filter in the loop: high frequencies fade faster than low ones, which keep
        // the full feedback.
        dulled = slot + (dulled - slot) * trebleLoss;
        // Past the end of the input only the feedback goes on, which fills the tail.
        slot = (i < input.size() ? input[i] : 0) + dulled * feedback;
    }
}

// An all-pass filter: it spreads the signal in time but keeps the balance of its frequencies.
void Diffuse(Signal& signal, std::size_t delay)
{
    Signal line(delay);
    for (std::size_t i = 0; i < signal.size(); ++i)
    {
        float& slot = line[i % delay];
        const float delayed = slot;
        slot = signal[i] + delayed * diffusion;
        signal[i] = delayed - slot * diffusion;
    }
}
}

Signal Reverberate(const Signal& signal, std::size_t channel)
{
    Signal output(signal.size() + ToSamples(tailSeconds));
    for (const std::size_t delay : combDelays)
        AddComb(output, signal, delay + channel * delayPerChannel);
    for (const std::size_t delay : diffuserDelays)
        Diffuse(output, delay + channel * delayPerChannel);
    return output;
}

}
