#pragma once

#include "engine/audio/AudioSource.h"
#include "kit/runtime/legacy/SceneComponentAssistant.h"

#include <functional>
#include <set>

namespace Zerith
{

// Plays every sound of the game through the two audio sources on its object: music first, effects second.
class AudioAssistant : public GameCore::SceneComponentAssistant<AudioAssistant>
{
public:
    // Entries are found by name. Their path, full name and id are catalogue data that nothing here reads.
    struct MusicTrack
    {
        std::string name;
        std::string path;
        std::string fullName;
        std::shared_ptr<const AudioClip> track;
        int id = 0;

        void Describe(Fields& fields);
    };

    struct Sound
    {
        std::string name;
        std::string path;
        std::string fullName;
        // One is picked at random.
        std::vector<std::shared_ptr<const AudioClip>> clips;
        int id = 0;

        void Describe(Fields& fields);
    };

    // One effect plays at most once in a window of this many seconds of real time.
    static constexpr float mixBufferClearDelay = 0.08f;

    // Gives the music's volume at full setting. The application connects it; until then that is 1.
    static void SetMusicCeiling(std::function<float()> ceiling);

    // Both are kept in the prefs.
    static float musicVolume();
    static float sfxVolume();
    static bool IsMusicOn() { return musicVolume() == 1; }

    // Plays an effect, whatever the player's settings say. An unknown name is logged once.
    static void Shot(const std::string& clip);

    const Sound* GetSoundByName(std::string_view name) const;

    // The track last asked for.
    const std::string& currentTrack() const { return _currentTrack; }
    // Cross-fades to the track; to silence when there is none of that name.
    void PlayMusic(const std::string& trackName);
    void StopMusic();

    void ChangeMusicVolume(float volume);
    void ChangeSFXVolume(float volume);
    void MuteMusicBtn(bool ismute) { ChangeMusicVolume(ismute ? 0 : 1); }

    void Describe(Fields& fields) override;

protected:
    void Awake() override;

private:
    void SetMusicLevel(float share);
    Coroutine CrossFade(std::shared_ptr<const AudioClip> to);
    Coroutine MixBufferRoutine();

    std::vector<MusicTrack> tracks;
    std::vector<Sound> sounds;

    Ref<AudioSource> music;
    Ref<AudioSource> sfx;
    std::set<std::string> mixBuffer;
    std::string _currentTrack;
    Coroutine cMusic;
};

}
