/*
 * Drives mission tasks in two ways: alone, with events fired by hand, and inside a running
 * session. The isolated tests parse a task from text, start it on a private event hub and compare
 * its counter with a number worked out from the list of events. The session tests clear the saved
 * mission, start playing and follow the panel, the profile and the current mission through frames,
 * refreshes and restarts. All of them launch the game to its menu first, and those that start a
 * task also need a session, whose level space the task's context refers to.
 */
#include "game/meta/missions/Mission.h"

#include "MetaTest.h"
#include "engine/physics/Collision.h"
#include "engine/ui/Text.h"
#include "game/field/holders/Balloon.h"
#include "game/field/kinds/Glass.h"
#include "game/field/obstacles/ObstaclePolygonBody.h"
#include "game/level/session/LevelRule.h"
#include "game/level/stage/LevelEdges.h"
#include "game/level/tasks/LevelTask.h"
#include "game/meta/missions/MissionPanel.h"
#include "game/meta/missions/MissionPanelField.h"
#include "game/meta/missions/MissionTask.h"
#include "game/meta/missions/tasks/TaskTable.h"
#include "game/meta/powerups/PowerUp.h"
#include "kit/serialization/Storage.h"
#include "kit/ui/localization/Localization.h"

#include <fmt/format.h>

#include <set>

namespace Hexpop
{
namespace
{

using Reaction = BubbleCollisionReaction;

class MissionTest : public MetaTest
{
protected:
    // `entries` follow the count, as in `, "color":"1"`.
    static std::shared_ptr<MissionTask> MakeTask(std::string_view kind, int count, std::string_view entries = "")
    {
        // Doubled braces are literal ones to fmt. MakeTask("FallByColorTask", 100, R"(,
        // "color":"0")") parses { "type":"Zerith.Missions.FallByColorTask", "count":"100",
        // "color":"0" }, so the entries must bring their own leading comma.
        return Serializator::FromTextData<MissionTask>(
            fmt::format(R"({{ "type":"Zerith.Missions.{}", "count":"{}"{} }})", kind, count, entries));
    }

    // On an event hub of its own, so that only the test fires.
    LevelEvents& StartApart(MissionTask& task)
    {
        // Each call makes a new hub, so starting the same task a second time looks to it like a
        // new session, and events on one hub do not reach tasks started on another.
        const auto hub = std::make_shared<LevelEvents>();
        contexts.push_back(std::make_shared<LiveContext>(hub));
        // Under the key by which a space's own context holds it.
        contexts.back()->SetArgument<Space>(Ref<Space>(LevelSpace::Current()).Lock());
        task.Start(contexts.back());
        return *hub;
    }

    // The mission is cleared between the two steps: the profile must be loaded before it can be
    // changed, and the session must find no mission in order to begin with the first of the
    // catalogue.
    static void StartWithFirstMission()
    {
        LaunchToMenu();
        UserProfile::Current().SetCurrentMission(nullptr);
        StartSession();
    }

    // The loading page is awaited first, because the field of the old session may still be showing
    // and a wait for it alone could end too early. A failed assertion leaves only this helper; the
    // calling test goes on.
    static void Restart()
    {
        LevelSpace::Start();
        ASSERT_TRUE(Driver::WaitForPage("Loading") && Driver::WaitForPage("Field"));
    }

    // Kept until the test ends, since tests go on firing through the reference that StartApart
    // returned after its local pointer to the hub is gone.
    std::vector<std::shared_ptr<LiveContext>> contexts;
};

// Each row of the table names a kind, its extra entries, the events to play and the counter they
// must leave. A play fires more than the kind should count, so a wrong filter shows as a wrong
// number.
TEST_F(MissionTest, EachKindCountsItsOwnEventsAndNoOthers)
{
    LaunchToMenu();
    StartSession();
    const Vector2 aside{40, 0};
    const auto colored = [&](ItemColor color) {
        const auto bubble = Place<Bubble>("Bubble", aside);
        bubble->SetColor(color);
        return bubble;
    };
    const auto red = colored(ItemColor::Red), green = colored(ItemColor::Green), shot = colored(ItemColor::Blue);
    // Only this bubble is a bullet; red serves as the ordinary bubble in the same events, which
    // shows whether a task tells the two apart.
    shot->bubbleBody->SetupForBullet();
    const auto stone = Place<Bubble>("Stone", aside), lava = Place<Bubble>("Lava", aside);
    const auto glass = Place<Glass>("Glass", aside), shard = Place<Glass>("Glass", aside);
    shard->isShard = true;
    const auto obstacle = [&](const char* id) {
        return Place<HexaSlotContent>(id, aside * 2)->body.ref().As<ObstaclePolygonBody>();
    };
    const auto peg = obstacle("Peg"), bar = obstacle("Bar");
    // Only the other object is filled in, which is how an obstacle's event names the bubble that
    // touched it.
    const auto touchBy = [](const Bubble& bubble) { return Collision{.other = {.object = &bubble.body->object()}}; };
    const auto balloon = BubbleLevelContent::GetItem<Balloon>();
    const auto bonus = BubbleLevelContent::GetItem<PowerUp>("Bonus");
    const auto extra = BubbleLevelContent::GetItem<PowerUp>("ExtraBubbles");
    const auto combo = BubbleLevelContent::GetItem<LevelTask>("ComboTask");
    const auto falling = BubbleLevelContent::GetItem<LevelTask>("FallingTask");

    using Play = std::function<void(LevelEvents&)>;
    // Fires one event for six bubbles: one red, three green and two stones. That gives 6 without a
    // filter, 1 for color 0, 3 for color 1, 2 for the ID "Stone" and 4 for "Bubble".
    // ShootByColorRowTask also expects 3, as many as there are greens, although a stone comes
    // between the second and the third. The event is captured by value because the parameter is
    // gone by the time the play runs.
    const auto each = [&](auto event) -> Play {
        return [&, event](LevelEvents& on) {
            for (const auto& bubble : {red, stone, green, green, stone, green})
                (on.*event)(*bubble);
        };
    };
    // Five of the six have a reaction, hence 5 for HitCollisionTask. Of the three hits on lava
    // only the second has both the bullet and a reaction, hence 1. The shard is hit twice with
    // different reactions and only one of them counts; the hit on whole glass does not.
    const Play collide = [&](LevelEvents& on) {
        on.onBubbleCollision(*shot, *lava, Reaction::None);
        on.onBubbleCollision(*shot, *lava, Reaction::HitBullet);
        on.onBubbleCollision(*red, *lava, Reaction::HitBullet);
        on.onBubbleCollision(*glass, *red, Reaction::HitUs);
        on.onBubbleCollision(*shard, *red, Reaction::HitMe);
        on.onBubbleCollision(*shard, *red, Reaction::HitUs);
    };
    // Obstacles are touched twice by the bullet and once by red, so 2 count, and 1 of these for
    // the circle kind. Of the two balloon hits only the bullet's counts.
    const Play strike = [&](LevelEvents& on) {
        on.onObstacleCollision(*peg, touchBy(*shot));
        on.onObstacleCollision(*bar, touchBy(*shot));
        on.onObstacleCollision(*peg, touchBy(*red));
        on.onBalloonHit(*balloon, *red);
        on.onBalloonHit(*balloon, *shot);
    };
    const Play collect = [&](LevelEvents& on) {
        on.onActivatePowerup(*bonus);
        on.onActivatePowerup(*extra);
        on.onLevelCompleteByTask(*combo);
        on.onLevelCompleteByTask(*falling);
    };
    // Each round fires its wall bounces and then one hit. With "bounce":"2" the rounds of 2 and 3
    // count, so the minimum may be exceeded. The two rounds of 1 in a row show that a hit clears
    // the bounces: if they added up, the second hit would count too.
    const Play bank = [&](LevelEvents& on) {
        for (const int bounces : {1, 1, 2, 0, 3})
        {
            for (int i = 0; i < bounces; ++i)
                on.onWallBounce(nullptr);
            on.onBubbleHit(*red);
        }
    };
    // Scores add up, 30 + 12 = 42, while the score bonus follows its last value and ends at 1, not
    // 5. Three levels are built on top of the first, which gives level 4. The first of the three
    // is built after a fall, which leaves 2 for the task that allows none.
    const Play climb = [&](LevelEvents& on) {
        on.onAddCoins(7);
        on.onAddScore(30);
        on.onScoreBonusChanged(5);
        on.onLevelComplete();
        on.onBubbleFell(*red);
        on.onBuildNextLevel();
        on.onAddScore(12);
        on.onScoreBonusChanged(1);
        on.onBuildNextLevel();
        on.onBuildNextLevel();
    };

    const struct
    {
        const char* kind;
        const char* entries;
        Play play;
        int counter;
    } cases[] = {
        {"FallTask", "", each(&LevelEvents::onBubbleFell), 6},
        {"FallByColorTask", R"(, "color":"0")", each(&LevelEvents::onBubbleFell), 1},
        {"FallByIDTask", R"(, "bubbleID":"Stone")", each(&LevelEvents::onBubbleFell), 2},
        {"HitTask", "", each(&LevelEvents::onBubbleHit), 6},
        {"HitByColorTask", R"(, "color":"1")", each(&LevelEvents::onBubbleHit), 3},
        {"HitByIdTask", R"(, "bubbleID":"Bubble")", each(&LevelEvents::onBubbleHit), 4},
        {"ExplosionHitTask", "", each(&LevelEvents::onBubbleHitByExplosion), 6},
        {"ChunkTask", "", each(&LevelEvents::onBulletChunk), 6},
        {"ShootTask", "", each(&LevelEvents::onShoot), 6},
        {"ShootByIDTask", R"(, "bubbleID":"Stone")", each(&LevelEvents::onShoot), 2},
        {"ShootByColorRowTask", "", each(&LevelEvents::onShoot), 3},
        {"HitCollisionTask", "", collide, 5},
        {"HitCollisionLavaTask", "", collide, 1},
        {"HitCollisionShardTask", "", collide, 1},
        {"BounceObstacleTask", "", strike, 2},
        {"BounceCircleObstacleTask", "", strike, 1},
        {"HitBalloonByBulletTask", "", strike, 1},
        {"PowerUpTask", "", collect, 2},
        {"PowerUpByIDTask", R"(, "powerUpID":"Bonus")", collect, 1},
        {"CompleteLevelByAnyTaskTask", "", collect, 2},
        {"CompleteLevelByTaskTask", R"(, "taskID":"ComboTask")", collect, 1},
        {"BounceAndHitTask", R"(, "bounce":"2")", bank, 2},
        {"ReachCoinsTask", "", climb, 7},
        {"ReachScoreTask", "", climb, 42},
        {"ReachScoreBonusTask", "", climb, 1},
        {"ReachLevelTask", "", climb, 4},
        {"CompleteLevelNoFallTask", "", climb, 2},
    };
    // The largest expected counter is 42, so a count of 100 keeps every task open and its counter
    // uncapped.
    for (const auto& [kind, entries, play, counter] : cases)
    {
        // Through a clone, so that a parameter that is not stored shows too.
        const auto task = Serializator::Clone(*MakeTask(kind, 100, entries));
        play(StartApart(*task));
        EXPECT_EQ(task->counter, counter) << kind;
        EXPECT_FALSE(task->IsComplete()) << kind;
    }
}

// Three kinds of limit: shots within one level, levels within which a score must be reached, and
// the start of a new session.
TEST_F(MissionTest, LimitsEndOrResetTheirTasks)
{
    LaunchToMenu();
    StartSession();
    const auto bubble = BubbleLevelContent::GetItem<Bubble>();

    const auto thrifty = MakeTask("CompleteLevelByShootTask", 2);
    LevelEvents& levels = StartApart(*thrifty);
    // Three shots exceed the limit of 2, so the first level does not complete the task. The second
    // uses exactly 2 and does, which also shows that the shots start from zero again: carried
    // over, they would be 5. Shooting alone never completes it, hence the check before the level
    // ends.
    for (const int shots : {3, 2})
    {
        for (int i = 0; i < shots; ++i)
            levels.onShoot(*bubble);
        EXPECT_FALSE(thrifty->IsComplete());
        levels.onLevelComplete();
    }
    EXPECT_TRUE(thrifty->IsComplete());

    const auto quick = MakeTask("ReachScoreLimitedTask", 100, R"(, "level":"2")");
    EXPECT_EQ(quick->GetProgress(), std::nullopt);
    LevelEvents& scores = StartApart(*quick);
    scores.onBuildNextLevel();
    scores.onAddScore(75);
    EXPECT_EQ(quick->GetProgress(), "75%");
    // This uses up the two levels allowed. The 75 points from before must be dropped, or the next
    // 75 would make 150 and complete the task.
    scores.onBuildNextLevel();
    Driver::RunFrames(2);
    scores.onAddScore(75);
    EXPECT_FALSE(quick->IsComplete());
    EXPECT_EQ(quick->GetDescription(), "Score 100 points within 2 levels");

    // Both tasks are started again on new hubs. The one with "longPlay" keeps its 40 coins, the
    // other goes back to 0.
    const auto lasting = MakeTask("ReachCoinsTask", 100, R"(, "longPlay":"1")");
    StartApart(*lasting).onAddCoins(40);
    StartApart(*lasting);
    StartApart(*quick);
    EXPECT_EQ(lasting->counter, 40);
    EXPECT_EQ(quick->counter, 0);
}

TEST_F(MissionTest, AMissionIsShownCountedAnnouncedAndFollowedInALaterSession)
{
    StartWithFirstMission();
    EXPECT_TRUE(Shows("Mission 1"));
    EXPECT_TRUE(Shows("Shoot 5 bubbles (0%)"));
    const auto mission = Mission::GetCurrentMission();
    const auto shooting = mission->tasks[0];
    const auto shootUp = [] { ShootAt(Find<BubbleGun>()->position() + Vector2::up * 3); };

    // Not while the panel is all there is to see.
    Driver::RunSeconds(0.5f);
    shootUp();
    EXPECT_EQ(shooting->counter, 0);
    ASSERT_TRUE(Driver::RunUntil([] { return !Find<MissionPanelField>(); }, 5));
    // The gun fires again once the stage has come into view.
    ASSERT_TRUE(Driver::RunUntil([] { return Find<LevelRule>()->HasBubblesIn(Find<LevelEdges>()->edge()); }, 5));

    // One short of the goal, so that a single shot completes the task instead of five.
    shooting->counter = shooting->count - 1;
    shootUp();
    Driver::RunFrames(2);
    // Completes the third task right behind the first. The two announcements must follow one
    // another: half a second later only the first is visible, and the second has up to eight
    // seconds to appear.
    Events().onAddScore(1000);
    Driver::RunSeconds(0.5f);
    EXPECT_TRUE(Shows("Shoot 5 bubbles"));
    EXPECT_FALSE(Shows("Score 1000 points"));
    EXPECT_TRUE(Driver::RunUntil([] { return Shows("Score 1000 points"); }, 8));
    EXPECT_TRUE(Stored<UserProfile>()->CurrentMission()->tasks[2]->IsComplete());

    // The panel's body comes from the pool now.
    Restart();
    EXPECT_EQ(LiveContext::globalContext()->Count<MissionPanel>(), 1);
    // The one task of the three that is still open. Completing it marks the mission with a star
    // but leaves it on the panel; the next one comes only with the restart below.
    mission->tasks[1]->MarkAsComplete();
    RefreshUI();
    EXPECT_TRUE(Shows("Mission 1 *"));

    Restart();
    EXPECT_TRUE(Shows("Mission 2"));
}

TEST_F(MissionTest, OnlyAnOpenTaskWithProgressTakesTheStrikeOffItsLabel)
{
    StartWithFirstMission();
    const auto panel = LiveContext::globalContext()->Get<MissionPanel>();
    const auto mission = Mission::GetCurrentMission();
    // Looks the label up on each call, so that it reads the state after the latest refresh.
    const auto struck = [&] { return panel->GetTaskLabel(0)->style().strikethrough; };
    mission->tasks[0]->MarkAsComplete();
    RefreshUI();
    EXPECT_TRUE(struck());

    // Not started, it has no progress to show.
    mission->tasks[0] = MakeTask("CompleteLevelByShootTask", 2);
    RefreshUI();
    EXPECT_TRUE(struck());
    // Nothing but the start changes here, so it is the progress, and not merely being incomplete,
    // that removes the strike.
    mission->tasks[0]->Start(LevelSpace::Current()->context());
    RefreshUI();
    EXPECT_FALSE(struck());
}

TEST_F(MissionTest, WithoutAMissionThePanelStillTakesTheNewLanguagesFont)
{
    StartWithFirstMission();
    const auto panel = LiveContext::globalContext()->Get<MissionPanel>();
    // Takes the mission out of the session's context while the panel stays, so that the language
    // change finds a panel with nothing to list.
    LevelSpace::Current()->context()->RemoveArgument(Mission::GetCurrentMission().get());
    Localization::LearnLanguage(Language::Japanese);
    EXPECT_EQ(panel->GetTaskLabel(0)->font()->name(), "wqy-microhei");
}

TEST_F(MissionTest, TheCatalogueRunsWithoutAGapUsesEveryKindAndThenStartsOver)
{
    LaunchToMenu();
    UserProfile& profile = UserProfile::Current();
    profile.SetCurrentMission(nullptr);

    std::size_t played = 0;
    std::set<std::type_index> kinds;
    // Advances only because the body makes the mission current and completes its tasks; otherwise
    // the same mission would come back without end. A gap in the catalogue would stop the loop
    // early and leave `played` below the number of stored missions.
    for (auto mission = Mission::GetActiveMission(); mission; mission = Mission::GetActiveMission(), ++played)
    {
        profile.SetCurrentMission(mission);
        for (const auto& task : mission->tasks)
        {
            // typeid gives the actual class only for an object of a polymorphic type, not for the
            // pointer to it.
            const MissionTask& kind = *task;
            kinds.insert(typeid(kind));
            // A brace or a "Missions/" in the text would mean a placeholder left unfilled or a key
            // left untranslated.
            EXPECT_THAT(task->GetDescription(), testing::Not(testing::ContainsRegex("Missions/|[{}]")));
            task->MarkAsComplete();
        }
    }
    EXPECT_EQ(played, Mission::storage().items().size());
    EXPECT_EQ(kinds.size(), MissionTaskKinds().size());

    // With nothing saved the catalogue begins again, and all three tasks are open: completing them
    // in the loop has not marked the catalogue's own missions.
    profile.SetCurrentMission(nullptr);
    EXPECT_EQ(Mission::GetCurrentMission()->ActiveTasks().size(), 3u);
}

}
}
