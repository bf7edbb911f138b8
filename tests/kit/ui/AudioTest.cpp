/*
 * Plays sounds and music through the scene's audio components and checks what reaches the output.
 * A recording output, installed before the scene is loaded, notes the name of each clip and passes
 * the call on. Volumes and switches are read from the music source and the stored settings.
 */
#include "kit/ui/UITest.h"

#include "engine/platform/Prefs.h"
#include "kit/serialization/AudioSettings.h"
#include "kit/ui/audio/AudioAssistant.h"
#include "kit/ui/behaviours/ContentSound.h"

namespace Zerith
{
namespace
{

using testing::ElementsAre;

struct RecordingOutput : AudioOutput
{
    Voice Play(const AudioClip& clip, float volume, bool loop) override
    {
        played.push_back(clip.name());
        return AudioOutput::Play(clip, volume, loop);
    }

    std::vector<std::string> played;
};

struct AudioTest : UITest
{
    AudioTest()
    {
        auto recorder = std::make_unique<RecordingOutput>();
        // The raw pointer is taken before the move; the recorder then belongs to AudioOutput, and
        // the fixture only looks at it.
        output = recorder.get();
        AudioOutput::Use(std::move(recorder));
        AudioAssistant::SetMusicCeiling([] { return 0.5f; });
        const auto object = LoadScene(R"(
            - name: Audio
              components:
                AudioSource: {loop: true}
                AudioSource#2:
                AudioAssistant:
                  tracks: [{name: Menu, track: Menu}, {name: Field, track: Field}]
                  sounds: [{name: click, clips: [click]}]
                ContentSound: {clips: {OnClick: click}})");
        sound = object->Get<ContentSound>();
        // Of the two sources on the object, this gives the looping one, which carries the music.
        music = object->Get<AudioSource>();
        RunSeconds(0.1f);
    }

    RecordingOutput* output;
    Ref<ContentSound> sound;
    Ref<AudioSource> music;
};

TEST_F(AudioTest, ABurstOfOneEffectIsThinnedOut)
{
    // Asks for the same effect 120 times in 60 frames; about one in ten may be heard.
    for (int frame = 0; frame < 60; ++frame, RunFrames())
    {
        sound->Play("OnClick");
        sound->Play("OnClick");
    }
    EXPECT_THAT(output->played.size(), testing::AllOf(testing::Ge(10), testing::Le(13)));
}

TEST_F(AudioTest, TheSoundSwitchHoldsAlsoAfterTheSettingsWereCleared)
{
    sound->Play("OnClick");
    GameSettings::Load().Clear();
    // The module is fetched again after the clearing, so the switch must work on what the settings
    // hold now.
    GameSettings::Load().GetModule<AudioSettings>()->SetSoundsEnable(false);
    // Leaves a gap, so that it is the switch and not the thinning of repeats that silences the
    // second play.
    RunSeconds(0.2f);
    sound->Play("OnClick");
    EXPECT_THAT(output->played, ElementsAre("click"));
}

TEST_F(AudioTest, MusicFadesToTheCeilingAndStaysStopped)
{
    const auto audio = AudioAssistant::main();
    audio->PlayMusic("Menu");
    // Asking for the track that is already starting must not start it again: "Menu" is recorded
    // once for both calls.
    audio->PlayMusic("Menu");
    RunSeconds(1);
    EXPECT_EQ(music->volume(), 0.5f);

    audio->PlayMusic("Field");
    audio->PlayMusic("Menu");
    // Stopping also cancels the changes requested just before, so "Field" is never recorded.
    audio->StopMusic();
    RunSeconds(1);
    EXPECT_FALSE(music->IsPlaying());

    audio->PlayMusic("Menu");
    RunSeconds(1);
    audio->MuteMusicBtn(true);
    EXPECT_THAT(output->played, ElementsAre("Menu", "Menu"));
    EXPECT_EQ(music->volume(), 0);
    // The default is 1, so a 0 shows that muting was really stored.
    EXPECT_EQ(Prefs::GetFloat("Music Volume", 1), 0);
}

// Scene data may carry what the manager never reads, and the console still shows it.
TEST_F(AudioTest, CatalogueEntriesKeepTheDataThatNothingReads)
{
    const std::string track = "{name: Menu, path: Music/Menu, fullName: Music/Menu.ogg, track: Menu, id: 4}";
    const std::string sound = "{name: click, path: Sfx/click, fullName: Sfx/click.wav, clips: [click], id: 9}";
    AudioAssistant::MusicTrack loadedTrack;
    AudioAssistant::Sound loadedSound;
    Fields::Of(loadedTrack).Load(DataNode::Parse(track, "scene.yaml"));
    Fields::Of(loadedSound).Load(DataNode::Parse(sound, "scene.yaml"));
    // Compared as text, so unread entries such as path and id must keep their place as well as
    // their value.
    EXPECT_EQ(Fields::Of(loadedTrack).PrintInline(), track);
    EXPECT_EQ(Fields::Of(loadedSound).PrintInline(), sound);
}

}
}
