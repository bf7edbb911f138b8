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
        music = object->Get<AudioSource>();
        RunSeconds(0.1f);
    }

    RecordingOutput* output;
    Ref<ContentSound> sound;
    Ref<AudioSource> music;
};

TEST_F(AudioTest, ABurstOfOneEffectIsThinnedOut)
{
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
    GameSettings::Load().GetModule<AudioSettings>()->SetSoundsEnable(false);
    RunSeconds(0.2f);
    sound->Play("OnClick");
    EXPECT_THAT(output->played, ElementsAre("click"));
}

TEST_F(AudioTest, MusicFadesToTheCeilingAndStaysStopped)
{
    const auto audio = AudioAssistant::main();
    audio->PlayMusic("Menu");
    audio->PlayMusic("Menu");
    RunSeconds(1);
    EXPECT_EQ(music->volume(), 0.5f);

    audio->PlayMusic("Field");
    audio->PlayMusic("Menu");
    audio->StopMusic();
    RunSeconds(1);
    EXPECT_FALSE(music->IsPlaying());

    audio->PlayMusic("Menu");
    RunSeconds(1);
    audio->MuteMusicBtn(true);
    EXPECT_THAT(output->played, ElementsAre("Menu", "Menu"));
    EXPECT_EQ(music->volume(), 0);
    EXPECT_EQ(Prefs::GetFloat("Music Volume", 1), 0);
}

}
}
