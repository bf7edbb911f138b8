/*
 * Keeps track of one playing by its voice and passes requests on to the current output, which does
 * the sounding.
 */
#include "engine/audio/AudioSource.h"

#include <utility>

namespace Vantra
{

void AudioSource::SetClip(std::shared_ptr<const AudioClip> value)
{
    Stop();
    _clip = std::move(value);
}

void AudioSource::SetVolume(float value)
{
    _volume = Clamp01(value);
    AudioOutput::Current().SetVolume(voice, _volume);
}

void AudioSource::Play()
{
    // Without this an earlier loop would play on with no voice left here to stop it.
    Stop();
    if (_clip && IsActiveAndEnabled())
        voice = AudioOutput::Current().Play(*_clip, _volume, loop);
}

void AudioSource::Stop()
{
    AudioOutput::Current().Stop(std::exchange(voice, Voice::None));
}

bool AudioSource::IsPlaying() const
{
    return AudioOutput::Current().IsPlaying(voice);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale)
{
    // The returned voice is dropped, so Stop and SetVolume do not reach a one-shot.
    if (IsActiveAndEnabled())
        AudioOutput::Current().Play(shot, _volume * volumeScale, false);
}

void AudioSource::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("clip", _clip);
    fields("volume", _volume);
    fields("loop", loop);
}

}
