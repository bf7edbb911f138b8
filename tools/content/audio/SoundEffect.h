#pragma once

#include "content/audio/Notation.h"
#include "content/audio/Voice.h"

namespace Hexpop::Synthesis
{

// A recipe for a short mono sound.
struct SoundEffect
{
    // One voice playing a note or a run of notes. Times are in seconds.
    struct Layer
    {
        Voice voice;
        Phrase phrase;
        float at = 0;
        float step = 0;
        float hold = 0;
    };

    std::vector<Layer> layers;
    // The loudest sample, in dB below full scale.
    float peak = 0;
    float reverb = 0;
    // A transposition in semitones for each variant; empty for a sound that has none.
    std::vector<float> variants;

    Signal Render(float semitones = 0) const;
};

}
