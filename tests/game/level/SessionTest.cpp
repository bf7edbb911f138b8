/*
 * Follows a session from its launch to its game over and its replacement. The tests start one,
 * then drive it through its own parts, by adding points, emptying the stock, raising events or
 * tapping the screen, and read the result from the pages, the profile and the analytics. Most
 * outcomes need time to arrive, so a test runs frames until a page or a state comes and only then
 * compares. Sessions are held by references that do not own them, which lets a test see that an
 * old one is really gone.
 */
#include "LevelTest.h"

#include "autoplay/player/Headless.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/text/WorldText.h"
#include "game/field/gun/BubbleGun.h"
#include "game/level/session/SessionTexts.h"
#include "game/level/stage/LevelCamera.h"
#include "game/meta/Inventory.h"
#include "game/meta/profile/UserProfile.h"
#include "kit/ui/localization/Localization.h"
#include "kit/ui/pages/UIManager.h"
#include "kit/ui/pages/UIPanel.h"
#include "kit/utilities/scene/ObjectTag.h"
#include "services/analytics/AnalyticIntegration.h"

namespace Hexpop
{

namespace
{

// Stands in as an analytics service and keeps the segments of each event by name. A repeated event
// overwrites the earlier one, so a test reads the figures of the latest report; events without
// segments are dropped.
struct Recorder : AnalyticIntegration
{
    using AnalyticIntegration::Event;

    std::string GetName() const override { return "Recorder"; }
    void Event(const std::string&) override {}
    void Event(const std::string& eventName, const Segmentation& segments) override { last[eventName] = segments; }

    Dictionary<std::string, Segmentation> last;
};

using StartUpTest = GameTest;

class SessionTest : public LevelTest
{
protected:
    // Empties the inventory by adding its whole count as a negative number: a stock of 20 gets
    // -20.
    static void EmptyTheStock()
    {
        const auto stock = Member<Inventory>();
        stock->Add(Member<BubbleGun>()->originalBullet(), -stock->GetCount());
    }
};

}

TEST_F(StartUpTest, ALevelOrderedForTestingIsPlayedAtOnce)
{
    // The order is written before the launch, which reads it and removes it, so that the launch
    // after it starts as usual.
    Prefs::SetString(LevelRoad::testLevelKey, "plain-wall");
    Launch({}, SkipTutorials);
    ASSERT_TRUE(Driver::WaitForPage("Field"));
    EXPECT_EQ(LevelSpace::Current()->context()->GetArgument<EndlessLevelPattern>()->levelID, "plain-wall");
    EXPECT_FALSE(Prefs::HasKey(LevelRoad::testLevelKey));
}

TEST_F(SessionTest, TheScoreGrowsByWhatTheEffectShowsAndBeatsTheBestOnce)
{
    UserProfile::Current().SetBestScore(110);
    Play();
    const auto rule = Member<LevelRule>();
    int records = 0;
    Events().onReachedBestScore.Add([&] { ++records; });

    // Two growths take the multiplier from one to three, so a bubble worth 10 points gives 30.
    rule->GrowScoreMultiplier();
    rule->GrowScoreMultiplier();
    rule->AddScorePoint(*BubbleAt({0, 12}));
    EXPECT_EQ(rule->GetScore(), 30);
    EXPECT_EQ(LevelSpace::Current()->root->Find("ScoreEffect/Number")->Get<WorldText>()->text(), "30");

    rule->BreakScoreMultiplier();
    // With the multiplier broken, 30 + 80 = 110 only equals the best score, which is no record.
    // The next point makes 111 and beats it.
    rule->AddScorePoint(80);
    EXPECT_EQ(records, 0);
    rule->AddScorePoint(1);
    EXPECT_EQ(TextOf("FieldUI.Feedback"), Localization::Get(SessionTexts::bestScoreReachedLocalizationKey));
    rule->GrowScoreMultiplier();
    // A doubled maximum on top of 111 does not fit an int, so the total has to stop at the largest
    // int instead of wrapping to a negative score. The record is not announced a second time.
    rule->AddScorePoint(std::numeric_limits<int>::max());
    EXPECT_EQ(records, 1);
    EXPECT_EQ(UserProfile::Current().BestScore(), std::numeric_limits<int>::max());
}

TEST_F(SessionTest, AnEmptyStockEndsTheSessionAndARestartFreesIt)
{
    Play();
    Member<LevelRule>()->AddScorePoint(500);
    UserProfile::Current().SetCoins(77);
    EmptyTheStock();
    ASSERT_TRUE(Driver::WaitForPage("GameOver"));
    EXPECT_EQ(TextOf("GameOver.Reason"), Localization::Get(SessionTexts::outOfBubblesLocalizedKey));
    // The total counts up on the page: it is still below 500 as the page appears and has reached
    // 500 after a second and a half.
    EXPECT_LT(std::stoi(TextOf("TotalScore")), 500);
    RunSeconds(1.5f);
    EXPECT_EQ(TextOf("TotalScore"), "500");
    EXPECT_THAT(Driver::VisibleTexts(&ObjectTag::Get("TotalScore")->GetInParent<UIPanel>()->object()),
                testing::Contains("77"));

    // Neither reference keeps its object alive, so a failed Lock shows that the old session was
    // released. Its context may outlast it for a while, but then it must hold nothing live.
    const auto oldSpace = LevelSpace::Current();
    const auto oldContext = oldSpace->context();
    const int played = UserProfile::Current().PlayCount();
    LevelSpace::Restart();
    ASSERT_TRUE(Driver::WaitForPage("Field"));
    EXPECT_FALSE(oldSpace.Lock());
    EXPECT_EQ(oldContext.Lock() ? oldContext->Count<ILiveContexted>() : 0, 0);
    EXPECT_EQ(Member<LevelRule>()->GetScore(), 0);
    EXPECT_EQ(UserProfile::Current().PlayCount(), played + 1);
}

TEST_F(SessionTest, EachLevelAndTheSessionAreReportedWithTheirOwnFigures)
{
    // A save may hold levels far above what the store sells, and of upgrades that it does not sell: each counts as
    // the nearest level that the store sells.
    UserProfile::Current().SetUpgradeLevel("Super", std::numeric_limits<int>::max());
    UserProfile::Current().SetUpgradeLevel("Task", 3);
    UserProfile::Current().SetUpgradeLevel("Gone", 4);
    Play();
    const auto recorder = std::make_shared<Recorder>();
    recorder->Initialize();

    for (const int next : {2, 3})
    {
        // The shot and the pops wait until the level is being played, so that they count towards
        // this level and not towards the change between two levels.
        ASSERT_TRUE(RunUntil([] { return Member<LevelRule>()->Has(LevelRule::State::OnLevel); }));
        Events().onShoot(*BubbleAt({0, 12}));
        PopEverything();
        ASSERT_TRUE(RunUntil([next] { return Member<LevelRoad>()->level == next; }));
    }
    // Ends the session as a lost bubble would, without a real shot that would add to the figures.
    Member<LevelRule>()->bubbleLost = true;
    ASSERT_TRUE(Driver::WaitForPage("GameOver"));

    using Row = Segmentation::value_type;
    // This is the report of the second level, which replaced that of the first. Its score is 50
    // and not 100, so the figures start over with each level. Progress adds the upgrades as they
    // are counted: 5 for Super, 3 for Task and 0 for Gone make 8.
    EXPECT_THAT(recorder->last["Level Complete"],
                testing::IsSupersetOf({Row("Pattern", "plain"), Row("Name", "Untitled"), Row("Biome", "None"),
                                       Row("Score", "50"), Row("Hit", "5"), Row("Shoots", "1"),
                                       Row("Upgrade (Super)", "5"), Row("Upgrade (Gone)", "0"), Row("Progress", "8")}));
    // The session adds up both levels, 50 + 50 points and 5 + 5 hits, and its level figure
    // includes the third, which had only begun.
    EXPECT_THAT(recorder->last["Session Complete"],
                testing::IsSupersetOf({Row("Levels", "3"), Row("Score", "100"), Row("Hit", "10"), Row("Shoots", "2")}));
}

TEST_F(SessionTest, AShotThatFallsOutEndsTheSession)
{
    // The only bubbles stand at the left edge, which leaves the way straight up from the gun open.
    Play({MakeLevel("aside", {"A00"})});
    bool lost = false;
    Events().onLostBubble.Add([&] { lost = true; });
    RunSeconds(1);
    const Vector2 above =
        Member<LevelCamera>()->camera->WorldToScreenPoint(Member<BubbleGun>()->position() + Vector2{0, 5});
    Driver::Drag(above, above);

    // The session runs on beneath the last pages, but the gun is out of reach.
    Events().onShoot.Add([](Bubble&) { ADD_FAILURE() << "A shot after game over"; });
    for (const char* page : {"GameOverReason", "GameOver"})
    {
        ASSERT_TRUE(RunUntil([&] { return Driver::CurrentPage() == page; }));
        Driver::Drag(above, above);
    }
    ASSERT_TRUE(Driver::WaitForPage("GameOver"));
    EXPECT_TRUE(lost);
    EXPECT_EQ(TextOf("GameOver.Reason"), Localization::Get(SessionTexts::bubbleLostLocalizedKey));
    EXPECT_EQ(TextOf("GameOver.Title"), Localization::Get(SessionTexts::gameOverBadLocalizationKey));
}

TEST_F(SessionTest, GiftsOnTheirWayHoldTheGameOverAndReloadTheGun)
{
    Play();
    EmptyTheStock();
    RunSeconds(0.5f);
    // The gifts set out half a second after the stock ran dry, before the game over has come. Five
    // seconds later the field is still the current page, so the gifts on their way held the end
    // back.
    LevelSpace::Current()->coroutine.Run(Member<LevelRule>()->GiftBubblesLogic(3));
    RunSeconds(5);
    EXPECT_EQ(Driver::CurrentPage(), "Field");
    // The count is still 3 with a bubble in the gun, so loading takes nothing from the stock.
    EXPECT_EQ(Member<Inventory>()->GetCount(), 3);
    EXPECT_TRUE(Member<BubbleGun>()->currentBubble());
}

TEST_F(SessionTest, TheGameOverPagesWaitForAMovingPanel)
{
    Play();
    // Another page is called up just as the game is over, so a panel is moving when the first of
    // the two game over pages wants to appear. Both must still come, in their order.
    Events().onGameOver.Add([] { UIManager::Instance()->ShowPage("Launcher"); });
    EmptyTheStock();
    EXPECT_TRUE(RunUntil([] { return Driver::CurrentPage() == "GameOverReason"; }));
    EXPECT_TRUE(Driver::WaitForPage("GameOver"));
}

TEST_F(SessionTest, LoadingTakesTwoSecondsAndAPlayerWhoPausesAtOnceStaysPaused)
{
    const float start = Time::unscaledTime();
    Play();
    // Unscaled time is compared, so a change of the time scale cannot distort the two seconds.
    EXPECT_GE(Time::unscaledTime() - start, 2);
    UIManager::Instance()->ShowPage("Pause");
    // Long enough for a late step of the loading to bring back the field page, if one were still
    // to come.
    RunSeconds(5);
    EXPECT_EQ(Driver::CurrentPage(), "Pause");
}

TEST_F(SessionTest, WithNothingToPlayTheMenuComesBack)
{
    LevelWorld::all().clear();
    LevelSpace::Start();
    ASSERT_TRUE(Driver::WaitForPage("Launcher"));
    EXPECT_FALSE(LevelSpace::Current());
    // Taking the errors also empties the list, so the single error expected at the end of the test
    // is a new one.
    EXPECT_EQ(TakeErrors().size(), 1u);

    Play();
    LevelWorld::all().clear();
    // A number far beyond any level, with no worlds left to choose from, so that clearing this
    // level finds no next one.
    Member<LevelRoad>()->level = 999;
    PopEverything();
    ASSERT_TRUE(Driver::WaitForPage("Launcher"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SessionTest, ASessionCanBeReplacedAtAnyMomentOfItsStart)
{
    LevelWorld::all() = LevelWorld::Group({MakeLevel("plain")});
    // Each count of frames breaks off the previous start at another step, from before its first
    // frame to well into the session.
    for (const int frames : {0, 1, 10, 20, 22, 24, 26, 30, 130})
    {
        LevelSpace::Start();
        RunFrames(frames);
    }
    Play();
    EXPECT_EQ(Space::all().size(), 1u);
    // As many bodies in the scene as bubbles in the context means that no abandoned start left a
    // body behind.
    EXPECT_EQ(Scene::FindAll<BubbleBody>().size(), LevelSpace::Current()->context()->Count<Bubble>());
}

}
