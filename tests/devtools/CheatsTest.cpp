/*
 * Presses the cheat buttons of the debug panel in a launched game and checks what they change on
 * the screen, in the saved settings and in the running session. Cheat() unlocks the panel, presses
 * one button and locks it again, because an unlocked panel takes the touches meant for the game
 * under it.
 */
#include "devtools/Test.h"
#include "devtools/ToolsTest.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "game/field/gun/BubbleGun.h"
#include "game/level/session/LevelSpace.h"
#include "game/meta/Inventory.h"
#include "game/meta/profile/UserProfile.h"
#include "kit/serialization/AudioSettings.h"
#include "kit/serialization/GameSettings.h"
#include "kit/ui/localization/Localization.h"
#include "kit/ui/localization/LocalizationSettings.h"
#include "kit/utilities/crypt/CryptKey.h"

namespace Hexpop
{

namespace
{

class CheatsTest : public ToolsTest
{
protected:
    // A category button toggles, so "Hide all" comes first: without it a second call would close
    // "Delegates" instead of opening it, and the caption would not be found.
    static void Cheat(std::string_view caption)
    {
        Unlock();
        Press("Hide all");
        Press("Delegates");
        Press(caption);
        Press("Lock");
    }

    static Ref<Inventory> Stock() { return CastOne<LevelSpace>(Space::all())->context()->Get<Inventory>(); }

    // Goes through the file in the data folder, not through UserProfile::Current(), so that a
    // change made only in memory does not pass.
    std::shared_ptr<GameSettings> Saved() const
    {
        return GameSettings::Open({dataFolder / GameSettings::fileName, &CryptKey::Get(GameSettings::PassPhrase())});
    }
};

TEST_F(CheatsTest, AClearedProfileStartsAfreshAndItsSwitchesAreStillSaved)
{
    // The seeded 77 coins make the clearing visible: the cheat after it must give 1000, not 1077.
    LaunchToMenu({}, [] {
        UserProfile::Current().SetCoins(77);
        UserProfile::Current().SetBestScore(500);
    });
    Cheat("Clear Profile");
    Cheat("+1000 Coins");
    EXPECT_THAT(Driver::VisibleTexts(), testing::Contains("1000"));
    EXPECT_EQ(Saved()->GetModule<UserProfile>()->Coins(), 1000);
    EXPECT_EQ(Saved()->GetModule<UserProfile>()->BestScore(), 0);

    ASSERT_TRUE(Driver::TapButton("Bind.Settings"));
    Driver::Settle();
    Press(Localization::Get("Pages/Settings/sounds"));
    Localization::LearnLanguage(Language::English);
    RunFrames(2);
    EXPECT_FALSE(Saved()->GetModule<AudioSettings>()->soundsEnabled());
    EXPECT_EQ(Saved()->GetModule<LocalizationSettings>()->language(), Language::English);
}

TEST_F(CheatsTest, TheStockCheatsReachOnlyARunningSession)
{
    LaunchToMenu();
    // No session runs yet, so neither cheat may have an effect. Had the +10 been kept for later,
    // even the smallest allowed stock of 11 would start as 21, above the limit of 20.
    Cheat("+10 Bubbles");
    Cheat("Spend Bubbles");
    StartSession();
    RunSeconds(1);
    const int initial = Stock()->GetCount();
    EXPECT_THAT(initial, testing::AllOf(testing::Gt(10), testing::Le(20)));

    Cheat("+10 Bubbles");
    EXPECT_EQ(Stock()->GetCount(), initial + 10);

    // The spending leaves one "Bubble" and does not touch the five bombs, which makes 1 + 5 = 6.
    Stock()->Add(BubbleLevelContent::GetItem("Bomb"), 5);
    Cheat("Spend Bubbles");
    EXPECT_EQ(Stock()->GetCount(BubbleLevelContent::GetItem("Bubble").get()), 1);
    EXPECT_EQ(Stock()->GetCount(), 6);
}

TEST_F(CheatsTest, TheTestComponentPausesAndAsksForARating)
{
    LaunchToMenu({}, [] { UserProfile::Current().SetIsRateUs(true); });
    const auto tester = LoadScene("- {name: Tester, components: {Test: }}");

    // Space toggles the pause: the first press must stop time and the second must start it again.
    for (const float scale : {0.f, 1.f})
    {
        Input::Feed::KeyDown(Key::Space);
        Input::Feed::KeyUp(Key::Space);
        RunFrames(2);
        EXPECT_EQ(Time::timeScale(), scale);
    }

    EXPECT_TRUE(Perform(*tester, "ShowRateUsPage", "false"));
    EXPECT_FALSE(GameSettings::Load().isDirty());
    Cheat("Show RateUs Page");
    EXPECT_TRUE(Driver::WaitForPage("RateUs"));
}

}

}
