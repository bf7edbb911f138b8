#pragma once

#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace Hexpop::Synthesis
{

constexpr int sampleRate = 44100;
// Below full scale, or below the peak of a sound, by this much is taken for silence.
constexpr float inaudibleDecibels = -54;

// One channel of audio; full scale is 1.
using Signal = std::vector<float>;

inline std::size_t ToSamples(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

inline float FromDecibels(float decibels)
{
    return std::pow(10.f, decibels / 20);
}

// Adds `source` from sample `start` on, lengthening `target` as needed.
void Mix(Signal& target, const Signal& source, std::size_t start, float gain);

// Cuts the signal to `length` and lays what rang on past the end over the beginning, so that it loops without a seam.
void WrapAround(Signal& signal, std::size_t length);

// Drops the inaudible tail and fades the new end out.
void TrimTail(Signal& signal);

float Peak(const Signal& signal);

// Scales all channels alike so that the loudest sample is `peak`. Silence is left alone.
void Normalize(std::span<Signal> channels, float peak);

// The bytes of a 16-bit WAV file. The channels must be equally long.
std::string EncodeWave(std::span<const Signal> channels);

// The bytes of an Ogg Vorbis file, at a quality from 0 to 1. It decodes to as many samples as it was given, with none
// of the encoder's padding, so a loop stays a loop. The channels must be equally long.
std::string EncodeVorbis(std::span<const Signal> channels, float quality);

// The channels of an Ogg Vorbis file, as the game's mixer decodes them. Throws on a damaged file.
std::vector<Signal> DecodeVorbis(const std::string& bytes);

}
