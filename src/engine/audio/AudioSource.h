#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

namespace Vantra
{

// Plays one clip that can be stopped and faded, and any number of one-shots beside it.
class AudioSource : public Component
{
public:
    bool loop = false;

    const std::shared_ptr<const AudioClip>& clip() const { return _clip; }
    // Stops the source.
    void SetClip(std::shared_ptr<const AudioClip> value);

    float volume() const { return _volume; }
    // One-shots keep the volume they began with.
    void SetVolume(float value);

    // From the beginning. A source that is not active and enabled stays silent.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);

    void Describe(Fields& fields) override;

protected:
    void OnDisable() override { Stop(); }

private:
    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1;
    Voice voice = Voice::None;
};

}
