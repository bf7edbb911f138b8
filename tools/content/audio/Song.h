#pragma once

#include "content/audio/Notation.h"
#include "content/audio/Voice.h"

#include <array>

namespace Hexpop::Synthesis
{

// A stereo loop in four-four time.
struct Song
{
    struct Instrument
    {
        Voice voice;
        // From -1 (left) to 1.
        float pan = 0;
        // Level of each repeat, a dotted eighth later and on the other side.
        float echo = 0;
        // Whether a note ends with its written length, rather than ringing out.
        bool sustain = false;
        // Kept out of the reverb, which would blur a low voice.
        bool dry = false;
        // All it plays, timed from the start of the song.
        std::vector<Note> notes;
    };

    std::vector<Instrument> instruments;
    int bars = 0;
    // Beats a minute.
    float tempo = 0;
    // How late the off-beat eighths come, as a share of an eighth.
    float swing = 0;
    // The loudest sample, in dB below full scale.
    float peak = 0;
    float reverb = 0;

    std::array<Signal, 2> Render() const;
};

}
