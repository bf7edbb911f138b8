#pragma once

#include "content/audio/Signal.h"
#include "content/audio/Timbre.h"

namespace Hexpop::Synthesis
{

// How a note sounds. Times are in seconds, intervals in semitones.
struct Voice
{
    const Timbre* timbre = nullptr;
    float gain = 1;
    float attack = 0.003f;
    // Time to fall by 60 dB; with 0 the note keeps its level.
    float decay = 0;
    // Time to fade out once the note is let go.
    float release = 0.04f;
    // The note starts this far from its pitch and has come two thirds of the way after `glide`.
    float bend = 0;
    float glide = 0.05f;
    float vibrato = 0;
    // Detuning of two quieter copies, one up and one down.
    float chorus = 0;
    // Narrowness (Q) of a band of noise.
    float resonance = 1;

    // One note, let go after `holdSeconds`.
    Signal Play(float frequency, float holdSeconds) const;
};

inline float Transpose(float frequency, float semitones)
{
    return frequency * std::exp2(semitones / 12);
}

}
