/*
 * Holds the process's current output, starting with silence, and hands out the voice numbers by
 * which playings are told apart.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/core/ProcessWide.h"

namespace Vantra
{

namespace
{

struct State
{
    // Never null, so Current can dereference it unchecked.
    std::unique_ptr<AudioOutput> output = std::make_unique<AudioOutput>();
    std::uint64_t lastVoice = 0;
};

}

Voice AudioOutput::Play(const AudioClip&, float, bool loop)
{
    return loop ? NewVoice() : Voice::None;
}

void AudioOutput::Stop(Voice) {}

void AudioOutput::SetVolume(Voice, float) {}

bool AudioOutput::IsPlaying(Voice voice) const
{
    return voice != Voice::None;
}

AudioOutput& AudioOutput::Current()
{
    return *ProcessWide<State>().output;
}

void AudioOutput::Use(std::unique_ptr<AudioOutput> output)
{
    ProcessWide<State>().output = output ? std::move(output) : std::make_unique<AudioOutput>();
}

Voice AudioOutput::NewVoice()
{
    // Counts up before use, so the first voice is 1 and not Voice::None, which is 0.
    return Voice{++ProcessWide<State>().lastVoice};
}

}
