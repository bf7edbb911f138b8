/*
 * Plays the tutorials inside a launched game and checks what the player sees, which input answers
 * and what is remembered as seen. The first group starts with the guided levels already showing
 * their finger, the second drives a finger guide directly inside a session, and the third raises
 * hints about new objects on the field. Game time moves on through the Driver calls and the
 * player's turns, so an expectation describes the moment the last of them reached. A tutorial that
 * is cut short must leave input free and count as unseen, whatever ended it.
 */
#include "game/meta/tutorials/Tutorial.h"

#include "MetaTest.h"
#include "autoplay/player/Player.h"
#include "engine/platform/Application.h"
#include "engine/ui/RectTransform.h"
#include "game/field/bubbles/Bubble.h"
#include "game/level/catalogue/LevelRoad.h"
#include "game/level/launch/InitialPoint.h"
#include "game/level/session/LevelRule.h"
#include "game/level/stage/LevelEdges.h"
#include "game/meta/menu/Menu.h"
#include "game/meta/tutorials/Finger.h"
#include "game/meta/tutorials/FingerGuide.h"
#include "game/meta/tutorials/ScreenHint.h"
#include "game/meta/tutorials/TextHint.h"
#include "game/meta/tutorials/TutorialSettings.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/serialization/Storage.h"
#include "kit/ui/InputLock.h"
#include "kit/ui/behaviours/ButtonBinder.h"
#include "kit/ui/pages/UIManager.h"
#include "kit/utilities/scene/ObjectTag.h"

namespace Hexpop
{
namespace
{

bool HasSeen(const std::string& id)
{
    return TutorialSettings::Current().IsSawTutorial(id);
}

class GamePlayTutorialTest : public MetaTest
{
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so a launch that never shows a
    // finger fails here and not in every later expectation.
    void SetUp() override
    {
        Launch();
        ASSERT_TRUE(Driver::RunUntil(HasFinger));
        Driver::RunSeconds(1);
    }

    static bool HasFinger() { return !Scene::FindAll<Finger>().empty(); }

    // The state that any early end must leave behind: no finger, buttons and pausing unlocked, no
    // level order left over, and the tutorial not marked as seen, so that it can play again.
    static void ExpectEndedUnseen()
    {
        EXPECT_FALSE(Tutorial::IsPlaying());
        EXPECT_FALSE(HasSeen("GamePlay"));
        EXPECT_FALSE(HasFinger());
        EXPECT_TRUE(InputLock::GetAccess("Bind.Home"));
        EXPECT_TRUE(Menu::CanPause());
        EXPECT_EQ(LevelRoad::order(), "");
    }
};

TEST_F(GamePlayTutorialTest, ItLeadsThroughItsFourLevelsAndHandsOverToLevelOne)
{
    const auto levelID = [] { return LevelSpace::Current()->context()->GetArgument<EndlessLevelPattern>()->levelID; };
    // The first level started before the listener below was added, so its ID goes in by hand and
    // the later ones follow through the event.
    std::vector played{levelID()};
    Events().onLevelStart.Add([&] { played.push_back(levelID()); });

    const auto player = std::make_shared<Player>(1);
    // The turn limit ends the loop if the player gets stuck. Otherwise it ends at the fifth level
    // start, the first one after the tutorial.
    for (int turn = 0; turn < 1000 && played.size() < 5; ++turn)
    {
        // Pausing must come back together with the seen mark, neither earlier nor later, so the
        // two are compared before every turn.
        EXPECT_EQ(Menu::CanPause(), HasSeen("GamePlay"));
        player->TakeTurn();
    }
    EXPECT_THAT(played, testing::ElementsAre("tutorial-1", "tutorial-2", "tutorial-3", "tutorial-4",
                                             testing::Not(testing::StartsWith("tutorial"))));
    EXPECT_EQ(Find<LevelRoad>()->level, 1);
    EXPECT_TRUE(Stored<TutorialSettings>()->IsSawTutorial("GamePlay"));
    EXPECT_TRUE(InputLock::GetAccess("Bind.Pause"));
}

TEST_F(GamePlayTutorialTest, OnlyTheGunAnswersAndTheFingerGivesWayToATouch)
{
    EXPECT_FALSE(Driver::TapButton("Bind.Pause"));
    // The swap button still takes the tap, unlike the pause button, so the proof that it does
    // nothing is that the gun holds the same bubble afterwards.
    const auto loaded = Find<BubbleGun>()->currentBubble();
    EXPECT_TRUE(Driver::TapButton("Field.Swap"));
    // Losing and regaining focus must not open another page while the tutorial plays; the Field
    // page is checked below.
    Application::SetFocused(false);
    Application::SetFocused(true);
    Driver::RunSeconds(1);
    EXPECT_EQ(Find<BubbleGun>()->currentBubble(), loaded);
    EXPECT_EQ(Driver::CurrentPage(), "Field");

    // Below the gun's cone, so that letting go shoots nothing.
    const Vector2 corner =
        Find<LevelCamera>()->camera->WorldToScreenPoint(Find<BubbleGun>()->position() + Vector2{2, -0.3f});
    Driver::TouchDown(corner);
    Driver::RunSeconds(1);
    EXPECT_FALSE(HasFinger());
    Driver::TouchUp(corner);
    Driver::RunSeconds(1);
    EXPECT_TRUE(HasFinger());
}

TEST_F(GamePlayTutorialTest, ALostShotIsForgivenAndReplaced)
{
    const auto gun = Find<BubbleGun>();
    const int stock = Find<Inventory>()->GetCount();
    // A bubble placed beside the gun and sent straight down stands in for a lost shot. It was not
    // taken from the inventory, so the replacement shows as one more than the stock counted
    // before.
    const auto shot = Place<Bubble>("Bubble", gun->position() + Vector2{2, 0});
    shot->bubbleBody->SetupForBullet();
    shot->rigidbody2D->SetVelocity({0, -10});

    EXPECT_TRUE(Driver::RunUntil([] { return Shows("Oops!"); }, 3));
    Driver::RunSeconds(4);
    EXPECT_EQ(Driver::CurrentPage(), "Field");
    EXPECT_EQ(Find<Inventory>()->GetCount(), stock + 1);
}

TEST_F(GamePlayTutorialTest, ItEndsWithTheStockAndPlaysAgainAfterARestart)
{
    // Adding the negative of the count empties the stock: with 12 bubbles left this adds -12.
    Find<Inventory>()->Add(Find<BubbleGun>()->originalBullet(), -Find<Inventory>()->GetCount());
    ASSERT_TRUE(Driver::WaitForPage("GameOver"));
    ExpectEndedUnseen();

    ASSERT_TRUE(Driver::TapButton("Bind.Restart"));
    EXPECT_TRUE(Driver::RunUntil(HasFinger));
}

TEST_F(GamePlayTutorialTest, ItWaitsForACatalogueThatIsLate)
{
    // Takes the levels away and clears the loaded flag, then starts a new space, which has to stay
    // on the loading page for as long as both are missing.
    auto catalogue = std::exchange(LevelWorld::all(), {});
    InitialPoint::SetLevelsLoaded(false);
    LevelSpace::Start();
    Driver::RunSeconds(3);
    EXPECT_EQ(Driver::CurrentPage(), "Loading");

    // The levels go back before the flag is raised, so whatever waits for the flag finds a filled
    // catalogue.
    LevelWorld::all() = std::move(catalogue);
    InitialPoint::SetLevelsLoaded(true);
    ASSERT_TRUE(Driver::RunUntil(HasFinger));
    EXPECT_EQ(LevelSpace::Current()->context()->GetArgument<EndlessLevelPattern>()->levelID, "tutorial-1");
}

TEST_F(GamePlayTutorialTest, ItEndsWithItsSpace)
{
    LevelSpace::Current()->Destroy();
    Driver::RunFrames(2);
    ExpectEndedUnseen();
}

using FingerGuideTest = MetaTest;

// Runs a routine to its end and then raises the flag. The arguments are taken by value because the
// coroutine outlives the call, and the shared pointer keeps the flag alive for as long as the
// routine may write to it.
Coroutine Then(Coroutine routine, std::shared_ptr<bool> done)
{
    co_yield std::move(routine);
    *done = true;
}

TEST_F(FingerGuideTest, TheSwapHintEndsHalfASecondAfterTheFingerGoesThoughTheClickComesAtOnce)
{
    LaunchToMenu();
    StartSession();
    const auto guide = std::make_shared<FingerGuide>(LevelSpace::Current()->context());
    const auto done = std::make_shared<bool>(false);
    GlobalCoroutine::Run(Then(guide->SwitchHint(), done));
    const auto hasFinger = [] { return !Scene::FindAll<Finger>().empty(); };
    ASSERT_TRUE(Driver::RunUntil(hasFinger));
    // The finger has to come and go before the click, since the half second is counted from its
    // going.
    ASSERT_TRUE(Driver::RunUntil([&] { return !hasFinger(); }));

    // Calls the button's handler directly, without a touch. The two waits then place the end of
    // the hint between 0.4 and 0.6 seconds.
    Behaviour::GetByID<ButtonBinder>(BubbleGun::swapButtonID)->onClick();
    Driver::RunSeconds(0.4f);
    EXPECT_FALSE(*done);
    Driver::RunSeconds(0.2f);
    EXPECT_TRUE(*done);
    EXPECT_FALSE(hasFinger());
}

TEST_F(FingerGuideTest, TheAimingFingerShowsAtThePointersSecondPoint)
{
    LaunchToMenu();
    StartSession();
    const auto guide = std::make_shared<FingerGuide>(LevelSpace::Current()->context());
    // The factory hands out a pointer with a counter of its own, which gives (1, 0), then (2, 0),
    // and so on. Finding the finger at (2, 0) when it first shows means that one point was used up
    // before it.
    GlobalCoroutine::Run(guide->AimingHint([](const Ref<LiveContext>&) -> AimPointer {
        return [step = 0]() mutable { return Vector2{static_cast<float>(++step), 0}; };
    }));
    ASSERT_TRUE(Driver::RunUntil([] { return !Scene::FindAll<Finger>().empty(); }));
    EXPECT_EQ(Scene::FindAll<Finger>().front()->transform().position(), (Vector2{2, 0}));
    guide->Dismiss();
}

class ScreenHintTest : public MetaTest
{
protected:
    // A session in which only the stone and the lava are new, and neither is on the field yet.
    void SetUp() override
    {
        // The session runs for two seconds first, so that the bubbles it brings are there to be
        // renamed. Stones and lava among them become plain bubbles, or they could set off a hint
        // before a test places its own.
        LaunchToMenu();
        StartSession();
        Driver::RunSeconds(2);
        for (const auto& bubble : LevelSpace::Current()->context()->GetAll<Bubble>())
        {
            if (bubble->ID == "Stone" || bubble->ID == "Lava")
                bubble->ID = "Bubble";
        }
        TutorialSettings::Current().SetHints(true);
        // With the other tutorials marked as complete, a trigger can pick nothing but the stone or
        // the lava.
        for (const auto& tutorial : Tutorial::storage().items())
        {
            if (tutorial->ID != "Stone" && tutorial->ID != "Lava")
                tutorial->MarkAsComplete();
        }
    }

    // Places the object the given distance inside the left edge of the level and two units above
    // the y of the edge rectangle, so a test decides by one number how far it is in view.
    static std::shared_ptr<Bubble> PlaceInView(std::string_view id, float fromLeftEdge)
    {
        const Rect edge = Find<LevelEdges>()->edge();
        return Place<Bubble>(id, {edge.xMin() + fromLeftEdge, edge.y + 2});
    }

    // Raises the event that makes the tutorials look for new objects, then gives a hint time to
    // reach its resting place.
    static void Trigger()
    {
        Tutorial::Event(TutorialTrigger::CameraMoved);
        Driver::RunSeconds(1.5f);
    }

    static Vector2 Part(const std::string& name)
    {
        return ObjectTag::Get("ScreenHint." + name)->transform().position();
    }
    static bool IsUp() { return Scene::Find("ScreenHint")->activeSelf(); }
};

TEST_F(ScreenHintTest, NewObjectsInViewAreExplainedOneAfterAnother)
{
    // At 0.2 from the edge the stone does not yet count as in view, while the lava at 0.3 below
    // does, as its hint follows the stone's.
    PlaceInView("Stone", 0.2f);
    Trigger();
    EXPECT_FALSE(Tutorial::IsPlaying());

    const auto nearest = PlaceInView("Stone", 2);
    PlaceInView("Lava", 0.3f);
    Trigger();
    EXPECT_TRUE(Shows("matches no color"));
    EXPECT_LT(Distance(Part("Focus"), nearest->position()), 0.01f);
    EXPECT_LT(Distance(Part("Arrow"), nearest->position()), 0.05f);
    EXPECT_NEAR(Part("Bubble").y, nearest->position().y + 2, 0.05f);
    // The arrow's picture runs from the text bubble to the arrow's tip.
    const auto corners = ObjectTag::Get<RectTransform>("ScreenHint.Arrow")->WorldCorners();
    EXPECT_NEAR(Distance(corners[0], corners[3]), Distance(Part("Arrow"), Part("Bubble")), 0.01f);

    ASSERT_TRUE(Driver::TapButton("ScreenHint.Close"));
    // Closing does not mark the hint as seen at once. The mark comes while the hint goes away, and
    // the lava's hint then follows without another trigger.
    EXPECT_FALSE(HasSeen("Stone"));
    Driver::RunSeconds(1.5f);
    EXPECT_TRUE(HasSeen("Stone"));
    EXPECT_TRUE(Shows("burns any bubble"));
}

TEST_F(ScreenHintTest, TheRetractingArrowIsStretchedByTheSpanItHadBeforeEachMove)
{
    const auto hint = ScreenHint::Find();
    ASSERT_TRUE(hint);
    Transform& arrow = ObjectTag::Get("ScreenHint.Arrow")->transform();
    // Within one step's reach, straight above the text bubble.
    arrow.SetPosition(Part("Bubble") + Vector2{0, 0.1f});
    // The span before the move is 0.1, so the scale must be 0.1 too. Measured after the move, the
    // span would be zero and there would be no direction to take the 90 degrees from.
    ASSERT_TRUE(hint->Retract());
    EXPECT_EQ(arrow.position(), Part("Bubble"));
    // The arrow's picture is a world unit long at scale 1.
    EXPECT_NEAR(arrow.localScale().x, 0.1f, 1e-5f);
    EXPECT_EQ(arrow.localScale().y, 1);
    EXPECT_NEAR(arrow.rotation(), 90, 0.01f);
}

TEST_F(ScreenHintTest, AHintOutlastsAPauseButEndsUnseenWithAnotherPageOrTheSession)
{
    PlaceInView("Stone", 2);
    Trigger();
    // Going to the pause page and back keeps the hint up, as its session is still being played.
    for (const char* page : {"Pause", "Field"})
    {
        UIManager::Instance()->ShowPage(page);
        ASSERT_TRUE(Driver::WaitForPage(page));
        EXPECT_TRUE(IsUp());
    }

    // A page other than the pause ends the hint without marking it as seen, which is why the next
    // trigger can show it again.
    for (const char* page : {"Life", "Field"})
    {
        UIManager::Instance()->ShowPage(page);
        ASSERT_TRUE(Driver::WaitForPage(page));
    }
    EXPECT_FALSE(Tutorial::IsPlaying());

    Trigger();
    EXPECT_TRUE(IsUp());
    LevelSpace::Current()->Destroy();
    Driver::RunSeconds(1);
    EXPECT_FALSE(IsUp());
    EXPECT_FALSE(Tutorial::IsPlaying());
    EXPECT_FALSE(HasSeen("Stone"));
}

TEST_F(ScreenHintTest, AHintThatCannotShowIsNotChainedAgain)
{
    PlaceInView("Stone", 2);
    // Without its tag the arrow cannot be looked up, so the hint fails to show. The stone stays
    // unseen and in view, so choosing the next hint again after the failure would pick the same
    // one without end.
    ObjectTag::Get<ObjectTag>("ScreenHint.Arrow")->Remove();
    Trigger();
    EXPECT_FALSE(Tutorial::IsPlaying());
    EXPECT_FALSE(HasSeen("Stone"));
}

TEST_F(ScreenHintTest, ATextHintWaitsItsDelayHidesAndIsTrimmedAway)
{
    const auto hint = Place<TextHint>("TextHint", Find<LevelCamera>()->position());
    hint->delay = 1;
    // The text waits one second before it shows: it is absent at 0.9 seconds and present at 1.6.
    hint->ShowAndHide("First", 1);
    Driver::RunSeconds(0.9f);
    EXPECT_FALSE(Shows("First"));
    Driver::RunSeconds(0.7f);
    EXPECT_TRUE(Shows("First"));
    // A hint that is already up changes its text at once, without the delay, and the hiding asked
    // for with the first text still takes place.
    hint->Show("Second");
    EXPECT_TRUE(Shows("Second"));
    Driver::RunSeconds(1.2f);
    EXPECT_FALSE(hint->IsShown());

    hint->Show("Third");
    // The hint is hidden by now, so the third text would have to wait its delay. Trimming removes
    // the object before that, and the text never shows.
    hint->Trim();
    Driver::RunSeconds(1.2f);
    EXPECT_FALSE(hint->IsAlive());
    EXPECT_FALSE(Shows("Third"));
}

}
}
