#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "services/Services.h"

namespace Hexpop
{

// Plays the videos of the trailer service.
class VideoPlayer final : public Component
{
public:
    // True when a video's address could not be had, false when one could again.
    static Event<bool>& onUrlError();

    // With the playable address.
    Event<const std::string&> onUrlReady;
    // Optional: filled as far as the video has played.
    Ref<Image> progress;

    void Play(const std::string& pageAddress);
    void Resume() { playing = true; }
    void Pause() { playing = false; }
    bool isPlaying() const { return playing; }

    void Describe(Fields& fields) override;

private:
    void Update() override;

    bool playing = false;
};

}
