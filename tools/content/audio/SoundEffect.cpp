/*
 * Renders a sound effect by mixing the notes of all its layers, adding reverb, cutting the silent
 * end and scaling to the peak. The peak comes last because the reverb changes it.
 */
#include "content/audio/SoundEffect.h"

#include "content/audio/Reverb.h"

namespace Hexpop::Synthesis
{

Signal SoundEffect::Render(float semitones) const
{
    Signal signal;
    for (const Layer& layer : layers)
    {
        // "C5 E5 | G5 C6" with a step of 0.1 has 4 steps in 2 bars, so a bar takes 0.2 seconds and
        // C6, at bar 1.5, starts after 0.3. Notes sound for the layer's hold, not their written
        // length.
        const double barSeconds = layer.step * static_cast<double>(layer.phrase.steps) / layer.phrase.bars;
        for (const Note& note : layer.phrase.notes)
            Mix(signal, layer.voice.Play(Transpose(note.frequency, semitones), layer.hold),
                ToSamples(layer.at + note.start * barSeconds), note.velocity);
    }
    if (reverb > 0)
        Mix(signal, Reverberate(signal), 0, reverb);

    TrimTail(signal);
    Normalize({&signal, 1}, FromDecibels(peak));
    return signal;
}

}
