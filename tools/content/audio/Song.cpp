/*
 * Renders a song to a stereo loop. Each instrument becomes a mono track, which is panned together
 * with its echoes onto one of two buses: one stays dry, the other also feeds the reverb. The buses
 * are then joined, whatever rings past the last bar is folded onto the beginning, and the result
 * is scaled to the song's peak.
 */
#include "content/audio/Song.h"

#include "content/audio/Reverb.h"

#include <map>

namespace Hexpop::Synthesis
{

namespace
{
constexpr int beatsPerBar = 4;
constexpr double echoBeats = 0.75;
constexpr int echoRepeats = 3;
constexpr float echoPan = 0.7f;

using Stereo = std::array<Signal, 2>;

double BeatSeconds(const Song& song)
{
    return 60.0 / song.tempo;
}

// Stretches the first half of every beat by the swing and squeezes the second.
double SecondsAt(const Song& song, double bars)
{
    const double beats = bars * beatsPerBar;
    const double fromNearestBeat = std::abs(beats - std::round(beats));
    // With a swing of 0.5, beat 0.5 moves to 0.75 and beat 0.75 to 0.875, while whole beats stay
    // put, so swing never changes the length of a bar.
    return (beats + fromNearestBeat * song.swing) * BeatSeconds(song);
}

Signal RenderTrack(const Song& song, const Song::Instrument& instrument)
{
    // A tune returns to the same few notes, so most are synthesised only once.
    std::map<std::pair<float, float>, Signal> played;
    Signal track;
    for (const Note& note : instrument.notes)
    {
        const double start = SecondsAt(song, note.start);
        // Both ends go through SecondsAt, so a sustained note still meets the next one when swing
        // moves them.
        const float hold = instrument.sustain ? static_cast<float>(SecondsAt(song, note.start + note.length) - start)
                                              : instrument.voice.decay;
        // Velocity is not part of the key, since it is applied while mixing and one rendering
        // serves loud and soft notes.
        Signal& sound = played[{note.frequency, hold}];
        if (sound.empty())
            sound = instrument.voice.Play(note.frequency, hold);
        Mix(track, sound, ToSamples(start), note.velocity);
    }
    return track;
}

// Pans at constant power.
void Place(Stereo& stereo, const Signal& track, std::size_t start, float gain, float pan)
{
    // The squares of both gains add up to that of `gain`: a pan of 0.28 gives 0.6 on the left and
    // 0.8 on the right.
    Mix(stereo[0], track, start, gain * std::sqrt((1 - pan) / 2));
    Mix(stereo[1], track, start, gain * std::sqrt((1 + pan) / 2));
}

void AddEchoes(Stereo& stereo, const Signal& track, const Song::Instrument& instrument, double beatSeconds)
{
    float gain = instrument.echo;
    // Begins opposite the instrument; one in the centre has its first echo on the left.
    float pan = std::copysign(echoPan, -instrument.pan);
    for (int repeat = 1; repeat <= echoRepeats && gain > 0; ++repeat)
    {
        Place(stereo, track, ToSamples(repeat * echoBeats * beatSeconds), gain, pan);
        // An echo of 0.5 gives repeats at 0.5, 0.25 and 0.125.
        gain *= instrument.echo;
        pan = -pan;
    }
}
}

Stereo Song::Render() const
{
    Stereo mix;
    Stereo hall;
    for (const Instrument& instrument : instruments)
    {
        const Signal track = RenderTrack(*this, instrument);
        Stereo& bus = instrument.dry ? mix : hall;
        Place(bus, track, 0, 1, instrument.pan);
        AddEchoes(bus, track, instrument, BeatSeconds(*this));
    }

    for (std::size_t channel = 0; channel < mix.size(); ++channel)
    {
        Mix(mix[channel], hall[channel], 0, 1);
        Mix(mix[channel], Reverberate(hall[channel], channel), 0, reverb);
        // Comes after the echoes and the reverb, so that their tails carry over into the next
        // round.
        WrapAround(mix[channel], ToSamples(SecondsAt(*this, bars)));
    }
    // Comes last, since wrapping adds samples together and can raise the peak. Both channels share
    // one factor, which keeps the panning.
    Normalize(mix, FromDecibels(peak));
    return mix;
}

}
