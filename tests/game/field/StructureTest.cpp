/*
 * Tests how hanging bubbles hold together and come apart: chunks that split, waves of hits, ropes
 * and beams, mounts and balloons. A test draws rows from the top of the field down, the first
 * being row 12 at the usual height, adds holders with Put or Tie, and only then calls Play. It
 * then hits, launches or freezes something, runs time on, and reads the outcome from roles,
 * chunks, events and the lists hit and fell. In the drawings a capital letter is a bubble with a
 * mount of its own, while a small one has to hang from something else.
 */
#include "FieldTest.h"

#include "engine/physics/Collider.h"
#include "game/field/Measures.h"
#include "game/field/holders/Balloon.h"
#include "game/field/holders/BubbleMount.h"
#include "game/field/holders/Rope.h"
#include "game/level/stage/LevelEdges.h"
#include "game/meta/profile/UserProfile.h"

namespace Hexpop
{

namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class StructureTest : public FieldTest
{
protected:
    // The holder lies in the slot it starts from and knows its other end only by coordinate, so
    // nothing here checks that the target is occupied. Call it before Play, as the rest of the
    // drawing.
    void Tie(std::string_view kind, hexa from, hexa to)
    {
        Put(from, kind).GetVariable<BubbleTargetVariable>()->target = to;
    }

    // The bubble at {7, 9} hangs from a balloon alone, with a stone on a rope below it that keeps the balloon from
    // rising to the ceiling.
    Ref<Balloon> PlayUnderABalloon()
    {
        Draw({".........RR", "", "", ".......g"});
        Put({7, 9}, "Balloon").GetVariable<PowerVariable>()->power = 2.5f;
        Put({7, 5}, "Stone");
        Tie("Rope", {7, 9}, {7, 5});
        Play();
        return Find<Balloon>();
    }

    // A shot that no gun follows.
    static std::shared_ptr<Bubble> Launch(Vector2 from)
    {
        const auto shot = Spawn("Bubble", Red, from);
        // The velocity is set after the setup, so that the setup can't replace it.
        shot->bubbleBody->SetupForBullet();
        shot->rigidbody2D->SetVelocity({15, 0});
        return shot;
    }
};

TEST_F(StructureTest, LosingOneBubbleDropsExactlyWhatHungFromIt)
{
    Draw({"..R...G", "..r...#", "...r...b", "...r...b"});
    Play();
    const auto upper = At({2, 12});
    const auto lower = At({3, 10});
    const auto cut = At({2, 11});
    // Without {2, 11}, the bubbles at {3, 10} and {3, 9} lose their way to the mounted one at {2,
    // 12}. On the right, {7, 10} and {7, 9} lose theirs with {6, 11}.
    cut->Hit();
    At({6, 11})->Hit();
    ASSERT_TRUE(RunUntil([&] { return !cut->chunk(); }));

    EXPECT_EQ(cut->role(), Role::Destroying);
    // The upper bubble is left in a chunk of one, yet its association with the one that fell
    // outlasts the split.
    EXPECT_EQ(upper->chunk()->Size(), 1);
    EXPECT_TRUE(upper->IsAssociatedWith(*lower));
    for (const hexa slot : {hexa{3, 10}, hexa{3, 9}, hexa{7, 10}, hexa{7, 9}})
        EXPECT_EQ(At(slot)->role(), Role::Falling) << slot.ToString();
    EXPECT_EQ(At({6, 12})->role(), Role::Chunk);
}

TEST_F(StructureTest, WaveSpreadsFromItsPointAndPaysOnce)
{
    Draw({".GGGGGGGGGG", "rrrrrrrrrr"});
    Play();
    std::vector<int> scores;
    int waves = 0;
    Events().onAddScore.Add([&](int points) { scores.push_back(points); });
    Events().onAfterHit.Add([&] { ++waves; });

    const auto chunk = At({0, 11})->chunk();
    // The second call comes from the far end while the first wave is under way, and must not start
    // another: the ten bubbles pay 100 in one sum, and onAfterHit comes once.
    chunk->Hit(At({0, 11})->position());
    chunk->Hit(At({9, 11})->position());
    // Four are hit by the time the calls return, three more within 0.15 seconds and the last three
    // in the second after that, so the wave takes time to pass.
    EXPECT_EQ(hit.size(), 4u);
    RunSeconds(0.15f);
    EXPECT_EQ(hit.size(), 7u);
    RunSeconds(1);
    EXPECT_EQ(hit.size(), 10u);
    EXPECT_THAT(scores, ElementsAre(100));
    EXPECT_EQ(waves, 1);
}

TEST_F(StructureTest, FallingBubblePopsOnlyAStrangerOfItsColour)
{
    Draw({"", "", "", "", "..RR...GG"});
    Play();
    const auto drop = [](hexa onto) {
        // Each bubble starts 0.7 above its target, and its velocity is cleared after the setup.
        // The one over {2, 8} pops it together with its red neighbour {3, 8}; the one over the
        // green {7, 8} pops nothing and survives.
        const auto bubble = Spawn("Bubble", Red, At(onto)->position() + Vector2{0, 0.7f});
        bubble->bubbleBody->SetupForFalling();
        bubble->rigidbody2D->SetVelocity({});
        return bubble;
    };
    const auto matching = drop({2, 8});
    const auto other = drop({7, 8});
    RunSeconds(0.5f);
    EXPECT_THAT(hit, UnorderedElementsAre(hexa{2, 8}, hexa{3, 8}));
    EXPECT_TRUE(matching->destroying());
    EXPECT_FALSE(other->destroying());
}

TEST_F(StructureTest, FallerThatIsStuckPopsEvenOnABodyThatFellBefore)
{
    Play();
    const Vector2 center = Find<LevelEdges>()->edge().center();
    const auto first = Spawn("Stone", Red, center);
    // The body is remembered to prove below that the second stone gets the very same one, with a
    // fall already behind it.
    const auto body = first->bubbleBody.ref();
    first->bubbleBody->SetupForFalling();
    ASSERT_TRUE(RunUntil([&] { return !first->IsAlive(); }));
    // The shared pointer keeps the dead stone callable, and a hit on it is turned down.
    EXPECT_FALSE(first->Hit());

    const auto second = Spawn("Stone", Red, center);
    ASSERT_EQ(second->bubbleBody.ref(), body);
    second->bubbleBody->SetupForFalling();
    // A static body can't fall out of the field, so only the time limit can end this stone. It has
    // to last 5.9 seconds and pop by 8.1, counted from its own fall and not from that of the first
    // stone.
    second->rigidbody2D->SetBodyType(BodyType::Static);
    RunSeconds(5.9f);
    EXPECT_TRUE(second->IsIntact());
    EXPECT_TRUE(RunUntil([&] { return second->destroying(); }, 2.2f));
}

TEST_F(StructureTest, CoinsFlyInAtMostTenPortions)
{
    Play();
    std::vector<int> portions;
    Events().onAddCoins.Add([&](int coins) { portions.push_back(coins); });
    const int before = UserProfile::Current().Coins();
    At({0, 12})->coinsReward = 25;
    At({0, 12})->ToCoins(false);
    RunSeconds(2);
    // 25 in ten portions gives 2 each, and one portion also carries the 5 left over: 9 * 2 + 7 =
    // 25.
    EXPECT_THAT(portions, UnorderedElementsAre(2, 2, 2, 2, 2, 2, 2, 2, 2, 7));
    EXPECT_EQ(UserProfile::Current().Coins(), before + 25);
}

TEST_F(StructureTest, DisablingSpreadsThroughATallStageButKillingDoesNot)
{
    // The height has to be set before the drawing is made, so that its first row lands at 100 and
    // its last at 0.
    level->fieldSize.SetY(101);
    std::vector<std::string> rows(101, ".rrrrrrrr");
    rows[0] = "..RRRRRRRR";
    Draw(rows);
    Play();
    const auto bottom = At({1, 0});
    const auto top = At({5, 100});
    // These are 101 rows of eight bubbles, all joined in one chunk.
    EXPECT_EQ(bottom->chunk()->Size(), 808);

    // Disabling the lowest bubble reaches the top one, 100 rows away. Column 0 is blank in the
    // drawing, so the bubble at {0, 100} is no part of this chunk and stays enabled. Enabling then
    // spreads the other way, from top to bottom.
    bottom->SetEnabled(false);
    EXPECT_FALSE(top->enabled());
    EXPECT_TRUE(At({0, 100})->enabled());
    top->SetEnabled(true);
    EXPECT_TRUE(bottom->enabled());

    // A killed bubble goes alone: the rest stays enabled, and nothing falls because nothing hung
    // below it.
    bottom->Kill();
    RunSeconds(0.5f);
    EXPECT_TRUE(top->enabled());
    EXPECT_THAT(fell, IsEmpty());
}

TEST_F(StructureTest, RopesAndBeamsHoldUntilAnEndIsGone)
{
    Draw({"..G.....G", "", "", "", "..r.....b"});
    Tie("Rope", {2, 12}, {2, 8});
    Tie("Beam", {8, 8}, {8, 12});
    // No bubble is drawn at {5, 5}, so this rope makes no tie and the count below is 2. The beam
    // runs from the bottom up and the rope beside it from the top down; either direction has to
    // hold.
    Tie("Rope", {2, 12}, {5, 5});
    Play();
    // The qualified name is needed because the fixture's method Tie hides the class.
    EXPECT_EQ(Context().Count<Hexpop::Tie>(), 2);
    const auto span = [](int column) { return Distance(At({column, 12})->position(), At({column, 8})->position()); };
    // Rows 12 and 8 are four apart, and rows of a hexagonal grid lie 0.866 of a pitch from each
    // other, half the square root of 3. A tie is one percent longer than that straight distance.
    const float length = 4 * 0.866f * slotPitch * 1.01f;
    EXPECT_NEAR(span(2), length, 0.03f);
    EXPECT_TRUE(At({2, 8})->chunk()->IsGluedJoints());

    // Both lower bubbles are pushed upwards. The rope goes slack and lets its ends come closer,
    // while the beam keeps them at its full length.
    for (const int column : {2, 8})
        At({column, 8})->rigidbody2D->AddImpulse({0.1f, 8});
    RunFrames(8);
    EXPECT_LT(span(2), length - 0.1f);
    EXPECT_NEAR(span(8), length, 0.03f);

    At({2, 12})->Hit();
    At({8, 12})->Hit();
    RunSeconds(3);
    EXPECT_THAT(fell, UnorderedElementsAre(hexa{2, 8}, hexa{8, 8}));
    EXPECT_EQ(Context().Count<Hexpop::Tie>(), 0);
}

TEST_F(StructureTest, ShotPopsABalloonInPassingAndItsLoadFalls)
{
    const auto balloon = PlayUnderABalloon();
    EXPECT_NEAR(Distance(balloon->position(), At({7, 9})->position()), 1.5f * slotPitch, 0.03f);
    // Its rope belongs to no space; the balloon takes it along when it goes.
    EXPECT_EQ(LiveContext::globalContext()->Count<Rope>(), 1);
    int pops = 0;
    // The balloon is hit, and told of, before its load is let go.
    Role carrierAtPop = Role::Unknown;
    Events().onBalloonHit.Add([&](Balloon& popped, Bubble&) {
        ++pops;
        EXPECT_TRUE(popped.destroying());
        carrierAtPop = At({7, 9})->role();
    });

    // At 15 units a second the distance of 1.5 takes about a tenth of a second, well within the
    // limit of one second below.
    const auto shot = Launch(balloon->position() - Vector2{1.5f, 0.1f});
    ASSERT_TRUE(RunUntil([&] { return pops > 0; }, 1));
    EXPECT_EQ(carrierAtPop, Role::Chunk);
    EXPECT_EQ(At({7, 5})->role(), Role::Falling);
    EXPECT_EQ(shot->rigidbody2D->velocity(), (Vector2{15, 0}));
    // Whatever the next step does to it, it goes on once more at the speed it came with.
    shot->rigidbody2D->SetVelocity({3, 0});
    RunFrames();
    EXPECT_EQ(shot->rigidbody2D->velocity(), (Vector2{15, 0}));
    shot->Kill();
    RunSeconds(1);
    EXPECT_FALSE(balloon);
    EXPECT_EQ(Context().Count<Rope>(), 0);
    EXPECT_EQ(LiveContext::globalContext()->Count<Rope>(), 0);
}

TEST_F(StructureTest, ShotIntoABalloonThatIsGoingAlreadyStillPopsItAndLetsItsLoadFall)
{
    const auto balloon = PlayUnderABalloon();
    int pops = 0;
    Events().onBalloonHit.Add([&](Balloon&, Bubble&) { ++pops; });

    // Hit by some other cause, it is on its way out with its skin still up.
    ASSERT_TRUE(balloon->Hit());
    // From 0.6 away the shot needs at most 0.04 seconds, so it arrives while the balloon is still
    // on its way out.
    Launch(balloon->position() - Vector2{0.6f, 0});
    ASSERT_TRUE(RunUntil([&] { return pops > 0; }, 0.5f));
    EXPECT_EQ(At({7, 5})->role(), Role::Falling);
    RunSeconds(1);
    // The count is read a second later, so that a repeated report would show.
    EXPECT_EQ(pops, 1);
}

// One case of the test below: the roles in which two bubbles strike the balloon from the left and
// from the right. The name becomes part of the test's name, so it may hold only letters, digits
// and underscores.
struct TwoStrikers
{
    const char* name;
    Role left;
    Role right;
    // Cut loose before, it is on its way out with its skin still up.
    bool cut = false;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside the struct.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const TwoStrikers& strikers, std::ostream* out)
{
    *out << strikers.name;
}

// StructureTest already supplies the fixture, so only the parameter interface is added to it.
class TwoStrikersTest : public StructureTest, public testing::WithParamInterface<TwoStrikers>
{
};

// They meet the balloon from either side in the same physics step. Its carrier is mounted, so that it stays in a
// chunk to be split again.
TEST_P(TwoStrikersTest, BalloonIsToldOfOnceAndItsCarriersChunkSplitOnce)
{
    Draw({"", "", "", ".......G"});
    Put({7, 9}, "Balloon");
    Play();
    const auto balloon = Find<Balloon>();
    const auto carrier = At({7, 9});
    // Frozen, the balloon keeps still, so the places worked out from its centre stay right until
    // the strikers arrive.
    balloon->FreezByEdge(true);
    if (GetParam().cut)
        balloon->Cut();
    RunFrames();

    std::vector<Ref<Bubble>> told;
    // The chunk is noted at the moment of the report, to show that the split comes after it.
    std::vector<std::shared_ptr<Chunk>> carrierChunks;
    Events().onBalloonHit.Add([&](Balloon&, Bubble& striker) {
        told.emplace_back(&striker);
        carrierChunks.push_back(carrier->chunk());
    });
    // The shared pointer keeps the old chunk alive, so it can still be asked whether it was
    // destroyed once the carrier has another.
    const std::shared_ptr<Chunk> hungIn = carrier->chunk();
    const Vector2 center = balloon->body->transform().position();
    const float skin = balloon->body->collider()->bounds().width / 2;
    const auto strike = [&](Role role, float side) {
        const auto striker = Spawn("Bubble", Red, {});
        if (role == Role::Bullet)
            striker->bubbleBody->SetupForBullet();
        else
            striker->bubbleBody->SetupForFalling();
        // Each striker's edge starts 0.1 from the skin. At 15 units a second that takes about
        // 0.007 seconds on either side, so neither gets there a step ahead of the other.
        striker->SetPosition(center + Vector2{side * (skin + striker->bubbleBody->radius() + 0.1f), 0});
        striker->rigidbody2D->SetVelocity({-side * 15, 0});
        return striker;
    };
    const auto first = strike(GetParam().left, -1);
    const auto second = strike(GetParam().right, 1);
    RunFrames();
    // Both go on through it.
    EXPECT_EQ(first->rigidbody2D->velocity().x, 15);
    EXPECT_EQ(second->rigidbody2D->velocity().x, -15);
    RunFrames(2);

    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0] == first || told[0] == second);
    EXPECT_EQ(carrierChunks[0], hungIn);
    EXPECT_TRUE(hungIn->destroyed());
    ASSERT_TRUE(carrier->chunk());
    EXPECT_FALSE(carrier->chunk()->destroyed());
}

// Only the last case sets cut; the other two leave it at its default of false.
INSTANTIATE_TEST_SUITE_P(OneStep, TwoStrikersTest,
                         testing::Values(TwoStrikers{"ShotAndFaller", Role::Bullet, Role::Falling},
                                         TwoStrikers{"TwoFallers", Role::Falling, Role::Falling},
                                         TwoStrikers{"CutThenBoth", Role::Bullet, Role::Falling, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StructureTest, BalloonOfAFrozenStructureTakesUpWhereItWasWhenThawed)
{
    // Two bubbles that hang from their balloons alone, far enough apart to move alike, at rest under the ceiling.
    Draw({"", "", "", ".g.......g"});
    for (const int column : {1, 9})
        Put({column, 9}, "Balloon").GetVariable<PowerVariable>()->power = 2.5f;
    Play();
    RunSeconds(4);
    const std::vector<Ref<Balloon>> balloons = Context().GetAll<Balloon>().Snapshot();
    ASSERT_EQ(balloons.size(), 2u);
    const Rigidbody* const frozenBody = balloons[0]->body->rigidbody2D().Get();
    // The rope is known by its first point, which is the balloon's body. Ropes without points are
    // ruled out first, since front() must not be called on an empty list.
    const auto rope = LiveContext::globalContext()->Get<Rope>(
        [&](const Rope& each) { return !each.points().empty() && each.points().front().Get() == frozenBody; });
    ASSERT_TRUE(rope);
    const auto points = [&] {
        std::vector<Vector2> found;
        for (const auto& point : rope->points())
            found.push_back(point->position());
        return found;
    };
    // The list runs balloon, bubble, balloon, bubble, so entries i and i + 2 are the same part of
    // the two structures.
    const auto starts = [&] {
        std::vector<Vector2> found;
        for (const auto& balloon : balloons)
            found.insert(found.end(), {balloon->position(), balloon->bubble->position()});
        return found;
    };

    // As the view's edge does it: the bubble and its balloon, and the balloon's simulation with them. The rope keeps
    // still with them, rather than sag from the bubble.
    const std::vector<Vector2> before = points();
    const std::vector<Vector2> start = starts();
    const auto freeze = [&](bool value) {
        balloons[0]->bubble->FreezByEdge(value);
        balloons[0]->FreezByEdge(value);
    };
    freeze(true);
    RunSeconds(0.5f);
    EXPECT_FALSE(frozenBody->simulated());
    float sag = 0;
    for (int i = 0; i < std::ssize(before); ++i)
        sag = std::max(sag, Distance(points()[i], before[i]));
    EXPECT_LT(sag, 0.0001f);
    freeze(false);

    // Thawed, it moves as the one that was never frozen.
    float largest = 0;
    // The two stand in different columns, so their shifts from the start are compared and not
    // their positions. Entry 0 is set against 2, and 1 against 3, in each of the 60 frames.
    for (int frame = 0; frame < 60; ++frame)
    {
        RunFrames();
        const std::vector<Vector2> now = starts();
        for (int i = 0; i < 2; ++i)
            largest = std::max(largest, Distance(now[i] - start[i], now[i + 2] - start[i + 2]));
    }
    EXPECT_LT(largest, 0.005f);
}

TEST_F(StructureTest, AimAndShotGoThroughOneOfTwoBalloons)
{
    Draw({"", "", "", "", "", ".....gggG"});
    for (const int column : {5, 7})
        Put({column, 7}, "Balloon");
    Play();
    const auto balloon = Find<Balloon>();

    // The balloon is held still beside its row, with a match for the shot behind it.
    const Vector2 through = balloon->position() - Vector2{0.43f, 0};
    // The match stands on the line from the gun through the balloon, 15 percent farther out, so
    // the shot has to pass the balloon to reach it.
    const auto behind = Spawn("Bubble", Red, Gun().position() + (through - Gun().position()) * 1.15f);
    std::make_shared<Chunk>()->Add(*behind);
    // Its chunk hangs from nothing, so the static body is what keeps it in place.
    behind->rigidbody2D->SetBodyType(BodyType::Static);
    balloon->body->transform().SetPosition(through);
    balloon->FreezByEdge(true);

    Shoot(Red, behind->position());
    EXPECT_TRUE(behind->destroying());
    RunSeconds(1);
    // One balloon is gone. The other one and the mounted bubble at {8, 7} still carry the row, so
    // {5, 7} stays in its chunk.
    EXPECT_EQ(Context().Count<Balloon>(), 1);
    EXPECT_EQ(At({5, 7})->role(), Role::Chunk);
}

TEST_F(StructureTest, ShotThatSnapsRightAfterPoppingABalloonKeepsToItsSlot)
{
    Draw({"....GGG..R", "....gg", ".....r"});
    // The carrier hangs apart from the bubbles aimed at, so the loss of its balloon doesn't
    // disturb them.
    Put({9, 12}, "Balloon");
    Play();
    const Vector2 aim = At({5, 10})->position() + Vector2{0.15f, 0};
    // So little before the match that the shot snaps between the two times its motion is given back.
    constexpr float lead = 0.2f;
    const auto balloon = Find<Balloon>();
    // The balloon is moved onto the line of the shot, 0.2 short of the point aimed at, and frozen
    // there.
    balloon->body->transform().SetPosition(aim - (aim - Gun().position()).normalized() * lead);
    balloon->FreezByEdge(true);
    int pops = 0;
    Events().onBalloonHit.Add([&](Balloon&, Bubble&) { ++pops; });

    Aim(aim);
    // The shot and the bubble at {5, 10} make only two reds, so the shot joins the chunk instead
    // of popping.
    const auto shot = Fire(Red);
    ASSERT_TRUE(RunUntil([&] { return shot->role() == Role::Chunk; }, 2));
    EXPECT_EQ(pops, 1);
    // Given the shot's speed once it is jointed, it would swing out by more than half a slot.
    const Vector2 snapped = shot->position();
    float largest = 0;
    for (int frame = 0; frame < 20; ++frame)
    {
        RunFrames();
        largest = std::max(largest, Distance(shot->position(), snapped));
    }
    EXPECT_LT(largest, 0.05f);
}

TEST_F(StructureTest, MountThatIsKilledLetsGo)
{
    Draw({".....R"});
    Play();
    // The capital letter gave this bubble a mount as its first modifier. Once that is dead nothing
    // holds the bubble, and it falls without having been hit.
    At({5, 12})->modifiers.at(0)->Kill();
    RunSeconds(4);
    EXPECT_THAT(fell, ElementsAre(hexa{5, 12}));
}

}

}
