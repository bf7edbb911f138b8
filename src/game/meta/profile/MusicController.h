#pragma once

#include "game/Game.h"
#include "kit/serialization/SettingsModule.h"

#include <string>

namespace Hexpop
{

// The player's music switch, and the soundtrack to go back to when it is switched on again.
class MusicController : public SettingsModule
{
public:
    // The one in the settings file. Do not keep it beyond the frame.
    static MusicController& Current();

    // A launch method: makes sure that the settings have the module.
    static void InitializeOnLoad() { Current(); }

    // "-" leaves the present track playing. While the music is off the request is dropped.
    void Play(const std::string& track);

    bool musicEnabled() const { return _musicEnabled; }
    void SetMusicEnable(bool value);

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

private:
    bool _musicEnabled = true;
    std::string soundtrack;
};

}
