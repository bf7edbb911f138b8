#pragma once

#include <string_view>
#include <vector>

namespace Hexpop::Synthesis
{

// Times are in bars.
struct Note
{
    double start;
    double length;
    float frequency;
    float velocity = 1;
};

struct Phrase
{
    std::vector<Note> notes;
    // How long it lasts: a whole number of bars.
    int bars = 0;
    // How many notes, chords, ties and rests are written.
    int steps = 0;
};

// Reads a note name ("F#4", "Bb2") or a number of hertz. Throws std::invalid_argument.
float ParsePitch(std::string_view text);

// Reads bars divided by "|", whose steps share each bar evenly. A step is a pitch, a chord ("C4+E4"), a rest ("."), a
// tie ("-"), or a hard ("x") or soft ("o") hit at `hitFrequency`. Throws std::invalid_argument.
Phrase ParsePhrase(std::string_view text, float hitFrequency = 0);

}
