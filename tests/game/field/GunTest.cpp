/*
 * Plays the gun from end to end: a stage is drawn, the gun gets ready, a shot is aimed and fired
 * through the screen, and the outcome is read from the slots hit or fallen, the level rule, the
 * stock and the physics. Some tests also call the snapping or the trajectory prediction directly.
 * Draw has to come before Play, and a stock, coin count or position that serves for comparison is
 * read before the shot. The colour mask at the end is tested on its own, without a level.
 */
#include "FieldTest.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/text/Label.h"
#include "engine/ui/ColorGradient.h"
#include "game/field/Measures.h"
#include "game/field/bubbles/BubbleJoint.h"
#include "game/field/bubbles/ColoredBubble.h"
#include "game/field/colors/ColorMask.h"
#include "game/field/gun/Snapping.h"
#include "game/field/gun/Trajectory.h"
#include "game/level/stage/LevelEdges.h"
#include "game/meta/profile/UserProfile.h"
#include "kit/utilities/effects/ParticleEffect.h"
#include "kit/utilities/scene/ObjectTag.h"

namespace Hexpop
{

namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class GunTest : public FieldTest
{
protected:
    static int Stock() { return Find<Inventory>()->GetCount(); }
    static int Multiplier() { return Find<LevelRule>()->GetScoreMultiplier(); }
    static auto ShownDots() { return Gun().body->object().Find("Trace")->GetAllInChildren<SpriteRenderer>().size(); }
    static int ClipSize()
    {
        return Context().Count<Bubble>([](const Bubble& bubble) { return bubble.role() == Role::Clip; });
    }
};

TEST_F(GunTest, MatchPopsAndDropsWhatHungFromIt)
{
    Draw({"....GGG", "....rrr", "....brrb", "...b..b"});
    Play();
    const int stock = Stock();
    const int coins = UserProfile::Current().Coins();
    const auto shot = Shoot(Red, hexa{5, 10});
    // The shot makes the sixth red but is no bubble of the stage, so `hit` holds five.
    EXPECT_EQ(hit.size(), 5u);
    EXPECT_EQ(Stock(), stock - 1);
    EXPECT_EQ(Multiplier(), 2);

    RunSeconds(4);
    EXPECT_FALSE(shot);
    EXPECT_THAT(fell, UnorderedElementsAre(hexa{4, 10}, hexa{7, 10}, hexa{3, 9}, hexa{6, 9}));
    // Six popped and four dropped, at 10 each, doubled by the multiplier that the match raised:
    // 200.
    EXPECT_EQ(Find<LevelRule>()->GetScore(), (6 + 4) * 10 * 2);
    EXPECT_EQ(UserProfile::Current().Coins(), coins + 4 * BubbleLevelContent::GetItem<Bubble>("Bubble")->coinsReward);
}

TEST_F(GunTest, PairSticksBesideOthersButPopsAlone)
{
    Draw({"....GGG..R", "....gg", ".....r"});
    Play();
    // Raised first, so that the fall back to 1 shows that the shot counted as a miss.
    Find<LevelRule>()->GrowScoreMultiplier();
    const auto target = At({5, 10});
    const auto shot = Shoot(Red, target->position() + Vector2{0.15f, 0});
    // Two reds are too few while they hang among the greens. Further down, the mounted red at {9,
    // 12} has no other neighbours, and there a pair is enough to pop.
    EXPECT_EQ(shot->chunk(), target->chunk());
    EXPECT_EQ(Multiplier(), 1);
    // The shot is drawn into its place over some frames, so its position means little until the
    // body sleeps.
    ASSERT_TRUE(RunUntil([&] { return !shot->rigidbody2D->IsAwake(); }));
    EXPECT_LT(Distance(shot->position(), target->position() + Vector2::FromAngle(-60) * slotPitch), 0.05f);
    EXPECT_THAT(hit, IsEmpty());

    Shoot(Red, hexa{9, 12});
    EXPECT_THAT(hit, ElementsAre(hexa{9, 12}));
}

TEST_F(GunTest, ShotThatBridgesTwoGroupsPopsBothAndDropsNeither)
{
    Draw({"....GGG", "....rg", "......r", "......r"});
    Play();
    // Aimed right of centre, the shot settles at {5, 10}, which touches both {4, 11} and {6, 10}.
    // The lower two reds hung from the green at {5, 11}; with the shot as a link they pop along
    // with the upper one, so nothing is left to fall.
    Shoot(Red, At({4, 11})->position() + Vector2{0.18f, 0});
    RunSeconds(3);
    EXPECT_THAT(hit, UnorderedElementsAre(hexa{4, 11}, hexa{6, 10}, hexa{6, 9}));
    EXPECT_THAT(fell, IsEmpty());
}

TEST_F(GunTest, ABubbleFallingPastIsJointedToTheShotButStaysOutOfItsChunk)
{
    Draw({"....GR"});
    Play();
    const auto target = At({5, 12});
    // Down and to the left of the target. The shot starts 0.1 below this slot and the passer one
    // pitch away from it, so both are close enough when `SnapShot` runs, with no flight before it.
    const Vector2 slot = target->position() + Vector2::FromAngle(-120) * slotPitch;
    const auto shot = Spawn("Bubble", Red, slot + Vector2{0, -0.1f});
    shot->bubbleBody->SetupForBullet();
    const auto passer = Spawn("Bubble", Red, slot + Vector2::FromAngle(-60) * slotPitch);
    passer->bubbleBody->SetupForFalling();

    SnapShot(*shot, *target);
    EXPECT_EQ(shot->chunk(), target->chunk());
    // The target and the shot; the passer gets a joint but does not count.
    EXPECT_EQ(target->chunk()->Size(), 2);
    EXPECT_FALSE(passer->chunk());
    EXPECT_TRUE(
        std::ranges::any_of(passer->joints, [&](const auto& joint) { return joint->GetAnother(*passer) == shot; }));
}

TEST_F(GunTest, ShotsFollowThePredictedPathOffTheWalls)
{
    Draw({".GGGGGGGGGG"});
    Play();
    // A grenade ends its flight at a bubble whatever the colour, and twenty of them outlast the
    // five shots.
    Load("Grenade", 20);
    std::vector<Vector2> struck;
    Events().onBubbleCollision.Add([&](Bubble& shot, Bubble&, auto) { struck.push_back(shot.position()); });

    for (const float degrees : {88.f, 60.f, 125.f, 35.f, 155.f})
    {
        SCOPED_TRACE(degrees);
        Aim(Towards(degrees));
        // Taken from the path that the gun shows, not from the angle, so that the prediction sets
        // out along the same line as the shot.
        const Vector2 heading = (Gun().bubbleTrace().at(1) - Gun().position()).normalized();
        const auto path = PredictTrajectory(*Gun().currentBubble(), {Gun().position(), heading, 20, 20});
        const auto shot = Fire(Red);
        ASSERT_TRUE(RunUntil([&] { return shot->destroying(); }));
        // Before it can explode.
        shot->Kill();
        // Only the first bounce is steered; each later one adds the tolerance of the physics.
        EXPECT_LT(Distance(struck.back(), path.back()), path.size() <= 3 ? 0.06f : bubbleRadius);
    }
}

TEST_F(GunTest, PathEndsInAStubAfterItsLastReflection)
{
    Draw({"....GGG"});
    Play();
    Aim(Towards(45));
    const auto& trace = Gun().bubbleTrace();
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_NEAR(trace[1].x, Find<LevelEdges>()->edge().xMax() - 0.171f, 0.01f);
    EXPECT_LT(Distance(trace[2] - trace[1], Vector2::FromAngle(135) * 2), 0.05f);
    EXPECT_NEAR(ShownDots(), GetTraceLength(trace) / Gun().dotsPeriod, 1);

    // A stub that meets nothing stands off the wall like a hit centre.
    Bubble& shot = *Gun().currentBubble();
    // Ends half a unit past the wall, yet the stub still has to come out 2 long.
    const float reach = Distance(trace[0], trace[1]) + 0.5f;
    const auto shortSight = PredictTrajectory(shot, {trace[0], Vector2::FromAngle(45), reach, 1});
    ASSERT_EQ(shortSight.size(), 3u);
    const Vector2 standOff = Vector2::FromAngle(135) * 2 + Vector2::left * shot.bubbleBody->radius();
    EXPECT_LT(Distance(shortSight[2] - shortSight[1], standOff.normalized() * 2), 0.01f);

    const auto pointsFor = [&](ItemColor color, bool fromBubbles) {
        HexaSlotContent::Repaint(shot, color);
        return PredictTrajectory(shot, {Gun().position(), Vector2::up, 20, 3, fromBubbles}).size();
    };
    // The green at {5, 12} is straight above the gun. With the last argument off, the path ends
    // there with 2 points. With it on, a red shot is reflected and gets a third point, while a
    // green one matches and still ends there.
    EXPECT_EQ(pointsFor(Red, false), 2u);
    EXPECT_EQ(pointsFor(Red, true), 3u);
    EXPECT_EQ(pointsFor(Green, true), 2u);
}

TEST_F(GunTest, NothingIsShotOutsideTheConeOrDuringASwap)
{
    Draw({"....RGB"});
    Play();
    const int stock = Stock();
    for (const float degrees : {15.f, 165.f})
    {
        Aim(Towards(degrees));
        EXPECT_EQ(ShownDots(), 0u);
        Fire(Red);
    }
    Aim(Towards(90));
    Gun().SwapBubbles();
    // The swap has only just begun here. Running a second before this line instead of after it
    // would let the swap finish and the shot go off.
    Fire(Red);
    RunSeconds(1);
    EXPECT_EQ(Stock(), stock);
    EXPECT_EQ(ClipSize(), 2);
    EXPECT_EQ(ShownDots(), 0u);
}

TEST_F(GunTest, MissBouncesAtFullSpeedAndBurstsWhenItsTimeIsUp)
{
    Draw({".GGGGGGGGGG"});
    Play();
    Find<LevelRule>()->GrowScoreMultiplier();
    Aim(Towards(90));
    const auto shot = Fire(Red);
    // The multiplier is the signal that the shot has touched the greens, since a miss sets it back
    // to 1.
    ASSERT_TRUE(RunUntil([] { return Multiplier() == 1; }));
    RunFrames(2);
    EXPECT_NEAR(shot->rigidbody2D->velocity().y, -Gun().bubbleSpeed, 1);

    // From wall to wall it would go on for ever.
    shot->rigidbody2D->SetVelocity({15, 0});
    RunSeconds(1.5f);
    EXPECT_TRUE(shot->IsIntact());
    // Burst, it is followed until it has gone, and keeps its speed while it still moves.
    ASSERT_TRUE(RunUntil([&] { return shot->destroying(); }, 2));
    // `shot` is tested first because the reference turns empty once the bubble is gone, and the
    // last condition reads through it.
    for (int frame = 0; shot && Gun().emittedBubble() == shot && shot->rigidbody2D->simulated(); ++frame)
    {
        EXPECT_NEAR(shot->rigidbody2D->velocity().magnitude(), Gun().bubbleSpeed, 1) << frame;
        RunFrames();
    }
    EXPECT_TRUE(RunUntil([&] { return !shot; }, 2));
    EXPECT_FALSE(Find<LevelRule>()->bubbleLost);
    EXPECT_THAT(hit, IsEmpty());
}

TEST_F(GunTest, ShotThatGrazesTheWrongColourTakesTheMatchBesideIt)
{
    Draw({".....GRR"});
    Play();
    // The offset brings the shot in under the gap between {5, 12} and {6, 12}. It grazes the green
    // but settles at {5, 11}, next to the two reds, and makes three.
    Shoot(Red, At({5, 12})->position() + Vector2{0.2f, -0.4f});
    EXPECT_THAT(hit, UnorderedElementsAre(hexa{6, 12}, hexa{7, 12}));
    EXPECT_EQ(Multiplier(), 2);
}

TEST_F(GunTest, TopOfTheViewIsAWallWhileTheStageGoesOnAbove)
{
    level->fieldSize.SetY(41);
    // A tower in the first column, well clear of the shot, which rises from below column 5.
    Draw(std::vector<std::string>(41, "G"));
    level->slots.erase(level->slots.begin());
    Play();
    int bounces = 0;
    Events().onWallBounce.Add([&](Bubble*) { ++bounces; });
    const float top = Find<LevelEdges>()->edge().yMax();
    Aim(Towards(88));
    const auto shot = Fire(Red);
    ASSERT_TRUE(RunUntil([&] { return shot->rigidbody2D->velocity().y < 0; }));
    EXPECT_NEAR(shot->position().y, top, 0.3f);
    RunFrames(10);
    EXPECT_EQ(bounces, 1);

    // On its way down it is held below the top all the same, and keeps going down.
    shot->SetPosition({shot->position().x, top});
    shot->rigidbody2D->SetVelocity({0, -Gun().bubbleSpeed});
    RunFrames();
    EXPECT_EQ(bounces, 2);
    EXPECT_NEAR(shot->position().y, top - bubbleRadius, 0.001f);
    EXPECT_LT(shot->rigidbody2D->velocity().y, 0);
}

TEST_F(GunTest, NothingIsShotWhileTheNextStageIsLiftedIntoView)
{
    Draw({"....RRR"});
    Play();
    for (const auto& bubble : Context().GetAll<Bubble>(std::mem_fn(&Bubble::stageContent)))
        bubble->Hit();
    const auto rule = Find<LevelRule>();
    ASSERT_TRUE(RunUntil([&] { return rule->Has(LevelRule::State::Lifting); }));
    ASSERT_FALSE(rule->HasBubblesIn(Find<LevelEdges>()->edge()));

    const int stock = Stock();
    Aim(Towards(90));
    // The path is still drawn during the lift. It is the shot that is held back, and the stock
    // must not pay for it.
    EXPECT_GT(ShownDots(), 0u);
    Fire(Red);
    EXPECT_FALSE(Gun().emittedBubble());
    EXPECT_EQ(Stock(), stock);

    // Once the stage is in view the gun fires again.
    ASSERT_TRUE(RunUntil([&] { return rule->HasBubblesIn(Find<LevelEdges>()->edge()); }));
    EXPECT_FALSE(rule->bubbleLost);
    Aim(Towards(90));
    const auto shot = Fire(Red);
    EXPECT_EQ(Gun().emittedBubble(), shot);
}

TEST_F(GunTest, ALiftWithinTheStageFiresThoughTheViewIsEmpty)
{
    constexpr int rows = 41;
    level->fieldSize.SetY(rows);
    std::vector<std::string> tower;
    // Capitals, so each bubble has its own mount and the upper ones stay when those below go. Rows
    // count from the bottom: 0 to 29 are hit, and 30 to 40 remain.
    for (int row = 0; row < rows; ++row)
        tower.emplace_back(row % 2 ? "....R" : "....G");
    Draw(tower);
    Play();
    // A large fall: everything in view goes, and what is left hangs above it.
    for (int row = 0; row < 30; ++row)
        At({4, row})->Hit();
    const auto rule = Find<LevelRule>();
    ASSERT_TRUE(RunUntil([&] { return rule->Has(LevelRule::State::Lifting); }));
    ASSERT_FALSE(rule->HasBubblesIn(Find<LevelEdges>()->edge()));

    Aim(Towards(90));
    const auto shot = Fire(Red);
    // Unlike a lift to the next stage, this one does not stop the gun, and the lifting state is
    // still on after the shot.
    EXPECT_EQ(Gun().emittedBubble(), shot);
    EXPECT_TRUE(rule->Has(LevelRule::State::Lifting));
}

TEST_F(GunTest, ClipOffersTwoColoursOfTheFieldAndSwapsThem)
{
    Draw({"....BBB"});
    Play();
    const ItemColor current = Gun().currentBubble()->color();
    const ItemColor next = Gun().nextBubble()->color();
    EXPECT_THAT((std::array{current, next}), UnorderedElementsAre(Blue, Yellow));

    ASSERT_TRUE(Driver::TapButton("Field.Swap"));
    RunSeconds(1);
    EXPECT_EQ(Gun().currentBubble()->color(), next);
    // The swap leaves the two where its last frame put them; the next build aligns them.
    EXPECT_NE(Gun().currentBubble()->position(), Gun().position());
    EXPECT_LT(Distance(Gun().currentBubble()->position(), Gun().position()), 0.05f);
    EXPECT_EQ(ObjectTag::Get<ColorGradient>("Decor.Background")->endColor,
              Gun().currentBubble().As<ColoredBubble>()->GetDecorColor());

    // With the blues popped, yellow is the colour that is left, so both places of the clip must
    // turn to it.
    Shoot(Blue, hexa{5, 12});
    RunSeconds(2);
    EXPECT_EQ(Gun().currentBubble()->color(), Yellow);
    EXPECT_EQ(Gun().nextBubble()->color(), Yellow);
    EXPECT_EQ(Gun().currentBubble()->position(), Gun().position());
}

TEST_F(GunTest, ClipFollowsTheStockFromOneKindToTheNext)
{
    Draw({"..R..G..B"});
    Play();
    const auto counter = ObjectTag::Get("Field.BubbleCount");
    Load("Super", 2);
    EXPECT_EQ(ClipSize(), 2);
    // The label leaves out the bubble that is in the gun: 2 loaded, 1 shown. When a single one is
    // left, the counter is hidden.
    EXPECT_EQ(counter->GetInChildren<Label>()->text(), "1");

    Shoot(Red, hexa{2, 12});
    EXPECT_EQ(ClipSize(), 1);
    EXPECT_FALSE(counter->activeSelf());
    Shoot(Red, hexa{5, 12});
    EXPECT_EQ(Gun().currentBubble()->ID, "Bubble");
    EXPECT_EQ(counter->GetInChildren<Label>()->text(), std::to_string(Stock() - 1));

    // A negative amount that leaves exactly one: with a stock of 30 it adds -29.
    Find<Inventory>()->Add(Gun().originalBullet(), 1 - Stock());
    Shoot(Blue, hexa{8, 12});
    EXPECT_EQ(ClipSize(), 0);
    Find<Inventory>()->Add(BubbleLevelContent::GetItem("Grenade"), 2);
    RefreshUI();
    EXPECT_EQ(ClipSize(), 2);
}

TEST_F(GunTest, HotStreakTrailsFireAndEndsInAPush)
{
    Draw({".....R..G", "........g"});
    Play();
    for (int i = 0; i < 3; ++i)
        Find<LevelRule>()->GrowScoreMultiplier();
    const auto isTrail = [](const ParticleEffect& effect) { return effect.object().name == "FireTrail"; };
    const auto bystander = At({8, 11});
    const Vector2 rest = bystander->position();

    Aim(At({5, 12})->position());
    const auto shot = Fire(Red);
    EXPECT_TRUE(Context().Contains<ParticleEffect>(isTrail));
    // The green at {8, 11} is no match for the shot. The push has to move it without popping it,
    // so `hit` ends with the one red.
    EXPECT_TRUE(RunUntil([&] { return Distance(bystander->position(), rest) > 0.15f; }, 2));
    EXPECT_TRUE(RunUntil([&] { return !Context().Contains<ParticleEffect>(isTrail); }, 2));
    EXPECT_THAT(hit, ElementsAre(hexa{5, 12}));
}

TEST(ColorMask, MapsEachColourToAnotherAndDrawsFromTheFirstFew)
{
    ColorMask mask;
    mask.count = 2;
    std::vector<ItemColor> images;
    // `emplace_back` returns the new image, so this also fills `images` in the order of
    // `physiscalColors`. No colour may map to itself.
    for (const ItemColor color : physiscalColors)
        EXPECT_NE(images.emplace_back(mask.GetColor(color)), color);
    // The images are the same colours in another order, so no two colours share one.
    EXPECT_THAT(images, testing::UnorderedElementsAreArray(physiscalColors));
    for (int i = 0; i < 30; ++i)
        EXPECT_THAT(mask.GetRandomColor(), testing::AnyOf(images[0], images[1]));
}

}

}
