/*
 * Holds the arithmetic on samples that the renderers share, and the WAV encoder. Sounds are laid
 * over each other with Mix, ended with WrapAround for a loop or TrimTail for a single sound, and
 * scaled with Normalize. All but Peak and the encoder change the signal in place, and Mix,
 * WrapAround and TrimTail may change its length as well.
 */
#include "content/audio/Signal.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Hexpop::Synthesis
{

namespace
{
constexpr double fadeOutSeconds = 0.01;

// The argument's type decides how many bytes are written, hence the exact types and casts in
// EncodeWave. As 32 bits, 44100 becomes 44 AC 00 00 in hexadecimal.
template <typename Integer>
void AppendLittleEndian(std::string& bytes, Integer value)
{
    for (std::size_t byte = 0; byte < sizeof(Integer); ++byte)
        bytes.push_back(static_cast<char>(value >> 8 * byte));
}
}

void Mix(Signal& target, const Signal& source, std::size_t start, float gain)
{
    // Only ever lengthens; the new samples start at 0, so adding to them is sound.
    target.resize(std::max(target.size(), start + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i)
        target[start + i] += source[i] * gain;
}

void WrapAround(Signal& signal, std::size_t length)
{
    // The remainder lets a long tail go round several times: with a length of 100, sample 250
    // lands on 50. A signal shorter than `length` is padded with silence instead.
    for (std::size_t i = length; i < signal.size(); ++i)
        signal[i % length] += signal[i];
    signal.resize(length);
}

void TrimTail(Signal& signal)
{
    // Relative to the peak, so the cut falls at the same place however loud the signal is. In pure
    // silence the threshold is 0 and everything is removed.
    const float threshold = Peak(signal) * FromDecibels(inaudibleDecibels);
    while (!signal.empty() && std::abs(signal.back()) <= threshold)
        signal.pop_back();

    const std::size_t fade = std::min(ToSamples(fadeOutSeconds), signal.size());
    // Runs backwards from the last sample, which becomes 0, over at most 441 samples.
    for (std::size_t i = 0; i < fade; ++i)
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

float Peak(const Signal& signal)
{
    float peak = 0;
    for (const float sample : signal)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void Normalize(std::span<Signal> channels, float peak)
{
    float loudest = 0;
    for (const Signal& channel : channels)
        loudest = std::max(loudest, Peak(channel));
    // Silence would otherwise divide by zero.
    if (loudest == 0)
        return;

    for (Signal& channel : channels)
        for (float& sample : channel)
            sample *= peak / loudest;
}

std::string EncodeWave(std::span<const Signal> channels)
{
    // Everything between the size field and the samples: "WAVE", the format chunk with its 8-byte
    // head, and the head of the data chunk, 4 + 24 + 8.
    constexpr std::uint32_t headerBytesAfterSize = 36;
    constexpr std::uint32_t formatBytes = 16;
    constexpr std::uint16_t pcmFormat = 1;
    constexpr std::uint16_t sampleBits = 16;
    constexpr float fullScale = std::numeric_limits<std::int16_t>::max();

    // Needs at least one channel, and the first one's length counts for all.
    const std::size_t frames = channels.front().size();
    const auto frameBytes = static_cast<std::uint16_t>(channels.size() * sizeof(std::int16_t));
    const auto dataBytes = static_cast<std::uint32_t>(frames * frameBytes);

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, headerBytesAfterSize + dataBytes);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, formatBytes);
    AppendLittleEndian(bytes, pcmFormat);
    AppendLittleEndian(bytes, static_cast<std::uint16_t>(channels.size()));
    AppendLittleEndian(bytes, std::uint32_t{sampleRate});
    AppendLittleEndian(bytes, std::uint32_t{sampleRate} * frameBytes);
    AppendLittleEndian(bytes, frameBytes);
    AppendLittleEndian(bytes, sampleBits);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes);

    // Channels alternate within each frame. Samples have to lie within -1 and 1 to fit into 16
    // bits.
    for (std::size_t frame = 0; frame < frames; ++frame)
        for (const Signal& channel : channels)
            AppendLittleEndian(bytes, static_cast<std::int16_t>(std::lround(channel[frame] * fullScale)));
    return bytes;
}

}
