/*
 * Plays music on one audio source and effects on another, with volumes kept in the prefs. Music
 * requests replace the running fade, whose coroutine takes the old track down, swaps the clip and
 * brings the new one up. Effects pass through a buffer of names that a second coroutine, started
 * in Awake, empties at intervals. Awake has to find both sources before music or volume calls are
 * made.
 */
#include "kit/ui/audio/AudioAssistant.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Zerith
{

namespace
{

constexpr auto musicVolumeKey = "Music Volume";
constexpr auto sfxVolumeKey = "SFX Volume";
constexpr float fadeOutSeconds = 0.1f;
constexpr float fadeInSeconds = 0.3f;

struct Hooks
{
    // The default makes the function callable before the application connects one. SetMusicLevel
    // calls it without a test, so it must not be replaced by an empty function.
    std::function<float()> musicCeiling = [] { return 1.f; };
};

}

void AudioAssistant::MusicTrack::Describe(Fields& fields)
{
    fields("name", name);
    fields("path", path);
    fields("fullName", fullName);
    fields("track", track);
    fields("id", id);
}

void AudioAssistant::Sound::Describe(Fields& fields)
{
    fields("name", name);
    fields("path", path);
    fields("fullName", fullName);
    fields("clips", clips);
    fields("id", id);
}

void AudioAssistant::SetMusicCeiling(std::function<float()> ceiling)
{
    ProcessWide<Hooks>().musicCeiling = std::move(ceiling);
}

float AudioAssistant::musicVolume()
{
    return Prefs::GetFloat(musicVolumeKey, 1);
}

float AudioAssistant::sfxVolume()
{
    return Prefs::GetFloat(sfxVolumeKey, 1);
}

void AudioAssistant::Shot(const std::string& clip)
{
    const auto assistant = main();
    if (!assistant || !assistant->sfx)
        return;

    const Sound* sound = assistant->GetSoundByName(clip);
    if (!sound)
        Log::ErrorOnce(fmt::format("The sound '{}' is missing", clip));
    // The insert stands last, so a missing sound or one without clips never enters the buffer. The
    // window is shared by all names: an effect played 0.07 s into it may play again once it ends,
    // not 0.08 s later.
    if (!sound || sound->clips.empty() || !assistant->mixBuffer.insert(clip).second)
        return;
    if (const auto& chosen = sound->clips[Random::Range(0, static_cast<int>(sound->clips.size()))])
        assistant->sfx->PlayOneShot(*chosen);
}

const AudioAssistant::Sound* AudioAssistant::GetSoundByName(std::string_view name) const
{
    // The first of several entries with one name wins, whereas PlayMusic searches from the back
    // and takes the last. The pointer leads into `sounds` and holds only while that list is
    // unchanged.
    const auto found = std::ranges::find(sounds, name, &Sound::name);
    return found == sounds.end() ? nullptr : &*found;
}

void AudioAssistant::PlayMusic(const std::string& trackName)
{
    if (trackName == _currentTrack)
        return;
    // An empty name does not replace the remembered one.
    if (!trackName.empty())
        _currentTrack = trackName;

    // An older fade that ran on could start its track after the music was stopped.
    StopCoroutine(cMusic);
    const auto last = std::ranges::find(tracks.rbegin(), tracks.rend(), trackName, &MusicTrack::name);
    cMusic = StartCoroutine(CrossFade(last == tracks.rend() ? nullptr : last->track));
}

void AudioAssistant::StopMusic()
{
    // Forgetting the name lets PlayMusic start the same track again instead of returning early.
    _currentTrack.clear();
    StopCoroutine(cMusic);
    music->Stop();
}

void AudioAssistant::ChangeMusicVolume(float volume)
{
    // Stored first, because SetMusicLevel reads the volume back from the prefs.
    Prefs::SetFloat(musicVolumeKey, volume);
    SetMusicLevel(1);
}

void AudioAssistant::ChangeSFXVolume(float volume)
{
    Prefs::SetFloat(sfxVolumeKey, volume);
    sfx->SetVolume(volume);
}

void AudioAssistant::Describe(Fields& fields)
{
    SceneComponentAssistant::Describe(fields);
    fields("tracks", tracks);
    fields("sounds", sounds);
}

void AudioAssistant::Awake()
{
    // The order of the sources on the object decides their roles, and there must be at least two.
    const auto sources = object().GetAll<AudioSource>();
    music = sources.at(0);
    sfx = sources.at(1);
    ChangeMusicVolume(musicVolume());
    ChangeSFXVolume(sfxVolume());
    StartCoroutine(MixBufferRoutine());
}

void AudioAssistant::SetMusicLevel(float share)
{
    music->SetVolume(share * musicVolume() * ProcessWide<Hooks>().musicCeiling());
}

Coroutine AudioAssistant::CrossFade(std::shared_ptr<const AudioClip> to)
{
    // Starts from the volume actually heard, which may be that of a fade cut short. From 0.8, with
    // 0.05 s of the 0.1 s left, the volume is 0.4. Without a clip there is nothing to fade.
    const float startVolume = music->volume();
    for (float left = music->clip() ? fadeOutSeconds : 0; left > 0; left -= Time::unscaledDeltaTime())
    {
        music->SetVolume(startVolume * left / fadeOutSeconds);
        co_yield nextFrame;
    }

    music->SetClip(to);
    if (!to)
        co_return;

    // Silenced before Play, so that the new track does not begin at the old volume.
    SetMusicLevel(0);
    music->Play();
    for (float passed = 0; passed < fadeInSeconds; passed += Time::unscaledDeltaTime())
    {
        SetMusicLevel(passed / fadeInSeconds);
        co_yield nextFrame;
    }
    SetMusicLevel(1);
}

Coroutine AudioAssistant::MixBufferRoutine()
{
    for (;; mixBuffer.clear())
    {
        for (float passed = 0; passed < mixBufferClearDelay; passed += Time::unscaledDeltaTime())
            co_yield nextFrame;
    }
}

}
