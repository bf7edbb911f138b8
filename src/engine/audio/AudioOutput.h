#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>

namespace Vantra
{

// One playing of a clip.
enum class Voice : std::uint64_t
{
    None
};

// Where sound goes. This base is silence: a loop counts as playing until it is stopped, anything else ends at once.
class AudioOutput
{
public:
    virtual ~AudioOutput() = default;

    virtual Voice Play(const AudioClip& clip, float volume, bool loop);
    // These accept a voice that has ended.
    virtual void Stop(Voice voice);
    virtual void SetVolume(Voice voice, float volume);
    virtual bool IsPlaying(Voice voice) const;

    // Silent until Use is given something else.
    static AudioOutput& Current();
    // Null brings silence back, and closes the output that was in use.
    static void Use(std::unique_ptr<AudioOutput> output);

    // The machine's sound device. Null, with a log line, when there is none.
    static std::unique_ptr<AudioOutput> OpenDevice();

    // Uses the machine's sound device for as long as it lives, and silence after, however its scope is left: no
    // decoder may be at work while the process ends.
    class DeviceInUse
    {
    public:
        DeviceInUse() { Use(OpenDevice()); }
        DeviceInUse(const DeviceInUse&) = delete;
        DeviceInUse& operator=(const DeviceInUse&) = delete;
        ~DeviceInUse() { Use(nullptr); }
    };

protected:
    static Voice NewVoice();
};

}
