/*
 * Turns written music into notes timed in bars. ParsePhrase cuts the text into bars and the bars
 * into steps, ParseStep turns a step into no note, one note or a chord, and ParsePitch settles
 * each pitch as a frequency within the audible range. Ties never reach ParseStep, since they
 * change notes that are already in the phrase. Mistakes are thrown as std::invalid_argument
 * without a position in the source, which the caller has to add.
 */
#include "content/audio/Notation.h"

#include "content/audio/Voice.h"
#include "engine/core/TryParse.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace Hexpop::Synthesis
{

namespace
{
constexpr float softVelocity = 0.5f;
constexpr float lowestPitch = 15;
constexpr float highestPitch = 16000;
constexpr std::string_view blanks = " \t\n";

// Empty pieces are dropped.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> pieces;
    for (auto start = text.find_first_not_of(separators); start != text.npos;)
    {
        // For the last piece this is npos; substr then runs to the end of the text, and the next
        // search from npos ends the loop.
        const auto end = text.find_first_of(separators, start);
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::optional<float> ParseNoteName(std::string_view text)
{
    // A letter's index is its distance from C in semitones: D is at 2, F at 5, B at 11.
    constexpr std::string_view octaveLetters = "C D EF G A B";
    constexpr float frequencyOfC0 = 16.351598f;

    const auto letter = text.empty() ? text.npos : octaveLetters.find(text.front());
    if (letter == text.npos)
        return std::nullopt;
    text.remove_prefix(1);

    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    const auto octave = Vantra::TryParse<float>(text.substr(accidental == 0 ? 0 : 1));
    if (!octave)
        return std::nullopt;
    // "A4" doubles C0 four times to about 261.6 Hz and goes up 9 semitones to 440 Hz; "Bb2" goes
    // up 11 - 1 = 10 from C2.
    return Transpose(frequencyOfC0 * std::exp2(*octave), static_cast<float>(static_cast<int>(letter) + accidental));
}

std::vector<Note> ParseStep(std::string_view step, double start, double length, float hitFrequency)
{
    if (step == ".")
        return {};
    if (step == "x" || step == "o")
    {
        // A hit frequency of 0 stands for an instrument without one, as a real pitch is never
        // below lowestPitch.
        if (hitFrequency == 0)
            throw std::invalid_argument(fmt::format("'{}' needs an instrument with a pitch of its own", step));
        return {{start, length, hitFrequency, step == "o" ? softVelocity : 1}};
    }

    std::vector<Note> chord;
    for (const std::string_view pitch : Split(step, "+"))
        chord.push_back({start, length, ParsePitch(pitch)});
    return chord;
}
}

float ParsePitch(std::string_view text)
{
    // Text that is neither a name nor a number becomes 0, which the range check below rejects
    // together with pitches out of range.
    const float frequency = ParseNoteName(text).value_or(Vantra::TryParse<float>(text).value_or(0));
    if (frequency >= lowestPitch && frequency <= highestPitch)
        return frequency;
    throw std::invalid_argument(fmt::format("'{}' is not an audible note or frequency", text));
}

Phrase ParsePhrase(std::string_view text, float hitFrequency)
{
    Phrase phrase;
    // The notes from this index on are still sounding, so a tie lengthens them.
    std::size_t sounding = 0;
    for (const std::string_view bar : Split(text, "|"))
    {
        const auto steps = Split(bar, blanks);
        if (steps.empty())
            throw std::invalid_argument(fmt::format("bar {} is empty", phrase.bars + 1));

        // In "C4 - . E4" each step is a quarter of a bar: C4 starts at 0 and grows to 0.5, and E4
        // starts at 0.75.
        const double length = 1.0 / static_cast<double>(steps.size());
        double start = phrase.bars++;
        for (const std::string_view step : steps)
        {
            if (step != "-")
            {
                // Set for rests too, which add no note, so a tie after a rest lengthens nothing.
                // It outlives the bar, so a tie that opens a bar extends the last step of the bar
                // before.
                sounding = phrase.notes.size();
                std::ranges::copy(ParseStep(step, start, length, hitFrequency), std::back_inserter(phrase.notes));
            }
            else
            {
                for (Note& note : std::span(phrase.notes).subspan(sounding))
                    note.length += length;
            }
            start += length;
            ++phrase.steps;
        }
    }
    // Callers divide by the number of bars, so a phrase without one must not get out.
    if (phrase.bars == 0)
        throw std::invalid_argument("there are no notes");
    return phrase;
}

}
