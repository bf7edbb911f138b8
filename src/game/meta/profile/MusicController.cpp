/*
 * Keeps the music switch in the settings and passes requests for tracks on to the audio assistant.
 * Only the switch is saved; the soundtrack lives in memory.
 */
#include "game/meta/profile/MusicController.h"

#include "kit/serialization/GameSettings.h"
#include "kit/serialization/Serializator.h"
#include "kit/ui/audio/AudioAssistant.h"

#include <utility>

namespace Hexpop
{

namespace
{

constexpr std::string_view noChange = "-";

}

MusicController& MusicController::Current()
{
    return *GameSettings::Load().GetModule<MusicController>();
}

void MusicController::Play(const std::string& track)
{
    if (!_musicEnabled)
        return;

    const auto audio = AudioAssistant::Instance();
    // Asking for the track that is already current does not start it again.
    if (audio && track != noChange && track != audio->currentTrack())
        audio->PlayMusic(track);
    soundtrack = track;
}

void MusicController::SetMusicEnable(bool value)
{
    // The switch must be set before Play is called below, which returns at once while the music is
    // off.
    if (std::exchange(_musicEnabled, value) != value)
        SetDirty();

    if (value)
        Play(soundtrack);
    else if (const auto audio = AudioAssistant::Instance())
        audio->StopMusic();
}

void MusicController::Serialize(Writer& writer) const
{
    writer.Write("music", _musicEnabled);
}

void MusicController::Deserialize(const Reader& reader)
{
    reader.Read("music", _musicEnabled);
}

}
