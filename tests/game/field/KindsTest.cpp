/*
 * Checks how kinds of bubble, shots and obstacles act on one another. The collision rules are read
 * off directly as a table of reactions; the other tests set up a small stage, send shots or
 * effects into it, and compare the slots hit or fallen and the motion of the bodies with what must
 * follow. Effects take time, so frames are run between cause and check, and special shots are
 * loaded after Play.
 */
#include "FieldTest.h"

#include "game/field/Measures.h"
#include "game/field/holders/BubbleMount.h"
#include "game/field/kinds/Glass.h"
#include "game/field/kinds/Ice.h"
#include "game/field/obstacles/ObstaclePolygon.h"
#include "game/meta/missions/tasks/ContactTasks.h"
#include "kit/serialization/Serializator.h"
#include "kit/utilities/effects/NodeEffect.h"

namespace Hexpop
{

namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using KindsTest = FieldTest;

TEST_F(KindsTest, RulesDecideByPriority)
{
    using enum BubbleCollisionType;
    struct Case
    {
        BubbleCollisionType type;
        const char* bullet;
        const char* bubble;
        int reaction;
    };
    // The way of meeting counts as much as the pair: a grenade gets 4 from stone as a bullet, but
    // 0 when it falls on it.
    const std::vector<Case> cases{{BulletHit, "Bubble", "Ice", 9},        {ChunkCollision, "Bomb", "Bubble", 9},
                                  {BulletHit, "Super", "Prickly", 15},    {BulletHit, "Bubble", "Super", 0},
                                  {BulletHit, "Super", "Stone", 0},       {BulletHit, "Super", "Lava", 4},
                                  {BulletHit, "Grenade", "Stone", 4},     {FallingHit, "Grenade", "Stone", 0},
                                  {BulletHit, "Bubble", "Prickly", 4},    {ChunkCollision, "Prickly", "Rainbow", 2},
                                  {FallingHit, "Prickly", "Prickly", 9},  {FallingHit, "Prickly", "Magnet", 0},
                                  {FallingHit, "Rainbow", "Bubble", 9},   {FallingHit, "Rainbow", "Rainbow", 0},
                                  {FallingHit, "Glass", "Bubble", 6},     {FallingHit, "Stone", "Glass", 0},
                                  {ChunkCollision, "Bubble", "Glass", 0}, {FallingHit, "Lava", "Bubble", 2},
                                  {FallingHit, "Lava", "Lava", 0},        {ChunkCollision, "Bubble", "Lava", 0}};
    Play();
    for (const auto& [type, bulletID, bubbleID, reaction] : cases)
    {
        // Both are red, so a difference in colour never decides. The bubble is straight above,
        // hence the direction up; a reaction of 0 must leave the direction at zero.
        const auto bullet = Spawn(bulletID, Red, {0, 0});
        const auto bubble = Spawn(bubbleID, Red, {0, 2});
        EXPECT_EQ(static_cast<int>(BubbleCollision::Collide(type, *bullet, *bubble)), reaction)
            << bulletID << " on " << bubbleID;
        EXPECT_EQ(bubble->hitDirection, reaction ? Vector2::up : Vector2::zero);
    }
}

TEST_F(KindsTest, GlassTakesTheShotWithItAndItsShardsCut)
{
    Draw({"....GbG", "...g..g", "....g.g", "...g..g", "....g/g"});
    Play();
    const auto task = std::make_shared<HitCollisionShardTask>();
    task->Start(&Context());
    const auto shot = Shoot(Red, hexa{5, 8});
    EXPECT_TRUE(shot->destroying());
    RunFrames(2);
    EXPECT_THAT(Context().Count<Glass>([](const Glass& glass) { return glass.isShard; }), testing::AnyOf(2, 3));
    RunSeconds(2);
    EXPECT_GT(hit.size(), 1u);
    EXPECT_EQ(hit.at(0), (hexa{5, 8}));
    EXPECT_TRUE(task->IsComplete());
}

TEST_F(KindsTest, IceIsUncoveredByAnyShotButNotByTheAim)
{
    Draw({"....GiG"});
    Play();
    const auto ice = Find<Ice>();
    // The bubble in the clip is put through the rule as if it had hit, but it is no fired shot, so
    // the ice stays covered.
    BubbleCollision::Collide(BubbleCollisionType::BulletHit, *Gun().currentBubble(), *ice);
    EXPECT_TRUE(ice->covered());

    Aim(ice->position());
    Fire(Blue);
    ASSERT_TRUE(RunUntil([&] { return !ice->covered(); }));
    EXPECT_THAT(hit, IsEmpty());
}

TEST_F(KindsTest, LavaAndPricklesDestroyTheShotAndStay)
{
    Draw({"...G~G.G^G"});
    Play();
    for (const hexa slot : {hexa{4, 12}, hexa{8, 12}})
        EXPECT_TRUE(Shoot(Blue, slot)->destroying());
    // The prickly one is red, so a shot of its own colour fares no better.
    EXPECT_TRUE(Shoot(Red, hexa{8, 12})->destroying());
    RunSeconds(1);
    EXPECT_THAT(hit, IsEmpty());
}

TEST_F(KindsTest, MagnetPullsBubblesButNeverTheShot)
{
    Draw({"...GmG", "", "", "", "..G"});
    Play();
    const auto magnet = At({4, 12});
    const auto stage = Context().GetAll<Bubble>(std::mem_fn(&Bubble::stageContent)).Snapshot();
    // Frozen with its stage, it pulls all the same, and from the first step on that finds a free body near it.
    for (const bool frozen : {true, false})
    {
        SCOPED_TRACE(frozen);
        for (const auto& bubble : stage)
            bubble->FreezByEdge(frozen);
        ASSERT_EQ(magnet->rigidbody2D->bodyType(), frozen ? BodyType::Static : BodyType::Dynamic);
        RunFrames(3);
        const auto weightless = Spawn("Stone", Red, magnet->position() + Vector2{1.5f, -1.5f});
        weightless->bubbleBody->SetupForChunk();
        // Without gravity the pull is the sole source of speed. The body is 1.5 to the right of
        // the magnet and 1.5 below it, so the pull points at 135 degrees.
        weightless->rigidbody2D->SetGravityScale(0);
        RunFrames();
        EXPECT_NEAR(weightless->rigidbody2D->velocity().angle(), 135, 2);
        weightless->Kill();
    }

    Aim(Towards(88));
    const auto shot = Fire(Red);
    const Vector2 velocity = shot->rigidbody2D->velocity();
    ASSERT_TRUE(RunUntil([&] { return shot->position().y > At({4, 12})->position().y - 0.8f; }));
    // Compared exactly: near the magnet not even a small pull may reach the shot.
    EXPECT_EQ(shot->rigidbody2D->velocity(), velocity);
}

TEST_F(KindsTest, RainbowTakesAnyColourAndSuperTakesAnyGroup)
{
    Draw({"..G@@G.GbG"});
    Play();
    // The blue shot goes with both rainbows, which makes three.
    Shoot(Blue, hexa{3, 12});
    EXPECT_THAT(hit, UnorderedElementsAre(hexa{3, 12}, hexa{4, 12}));

    hit.clear();
    Load("Super");
    EXPECT_TRUE(Shoot(Red, hexa{8, 12})->destroying());
    EXPECT_THAT(hit, testing::Contains(hexa{8, 12}));
}

// The bomb, and whatever pops with it, may be struck too.
class RainbowBombTest : public FieldTest
{
protected:
    // A mounted bomb, in the top row beside the given ones; there is the bubble in the corner too.
    void PlayWithBomb(const std::string& besides)
    {
        Draw({"....%" + besides});
        Put({4, 12}, "Mount");
        Play();
    }

    // They all set off in the frame of the pop.
    static int Strikes()
    {
        // The highest count is kept, as effects may come and go within the 30 frames.
        int most = 0;
        for (int frame = 0; frame < 30; ++frame)
        {
            RunFrames();
            most = std::max(most, Context().Count<NodeEffect>());
        }
        return most;
    }
};

TEST_F(RainbowBombTest, StrikesThreeOfItsChunkAndTheField)
{
    PlayWithBomb("R");
    Shoot(Red, hexa{5, 12});
    // The bomb, the red, the shot and the bubble in the corner are four possible targets, yet the
    // strikes stop at three.
    EXPECT_EQ(Strikes(), 3);
}

TEST_F(RainbowBombTest, StrikesFewerWhenFewerAreLeft)
{
    PlayWithBomb("");
    At({4, 12})->Hit();
    // What is left to strike is the bomb itself and the bubble in the corner.
    EXPECT_EQ(Strikes(), 2);
}

TEST_F(KindsTest, StrikeOnABubbleThatIsGoneDoesNothing)
{
    Draw({"..G...GG", ".....%"});
    Play();
    At({5, 11})->Hit();
    // Three frames in, the strikes are under way but have not landed, and their targets are then
    // taken from them. `Kill` does not count as a hit, so the bomb stays alone in the list.
    RunFrames(3);
    for (const auto& bubble : Context().GetAll<Bubble>([](const Bubble& each) { return each.chunk() != nullptr; }))
        bubble->Kill();
    RunSeconds(1);
    EXPECT_THAT(hit, ElementsAre(hexa{5, 11}));
}

TEST_F(KindsTest, BombsClearTheirReachAndSetEachOtherOff)
{
    Draw({".GGGGGGGGGG", ".....#*##", "....#*r"});
    Play();
    int blasted = 0;
    Events().onBubbleHitByExplosion.Add([&](Bubble&) { ++blasted; });
    Shoot(Red, hexa{5, 10});
    RunSeconds(1);
    EXPECT_FALSE(At({4, 10}));
    // Four steps from the first bomb but two from the one at {6, 11}, so this slot speaks for the
    // second blast.
    EXPECT_FALSE(At({8, 11}));
    EXPECT_TRUE(At({1, 12}));
    EXPECT_GE(blasted, 8);
}

TEST_F(KindsTest, GrenadeExplodesWhereItTouches)
{
    Draw({"...G###G..G"});
    Play();
    Load("Grenade");
    Shoot(Red, hexa{5, 12});
    RunSeconds(1);
    // The blast reaches two slots to either side of {5, 12}, mounted bubbles and stone included;
    // {10, 12} is out of reach.
    EXPECT_THAT(hit, UnorderedElementsAre(hexa{3, 12}, hexa{4, 12}, hexa{5, 12}, hexa{6, 12}, hexa{7, 12}));
}

TEST_F(KindsTest, ButterfliesCutEveryHoldInView)
{
    Draw({"....GrG", "", "", "", ".........b"});
    Put({9, 8}, "Balloon").GetVariable<PowerVariable>()->power = 2.5f;
    Play();
    Load("Butterflies");
    Shoot(Red, hexa{5, 12});
    // Three from the top row, the one on the balloon and the one in the corner.
    EXPECT_TRUE(RunUntil([&] { return fell.size() == 5; }, 6));
}

TEST_F(KindsTest, ObstacleDeflectsReportsEachBounceOnceAndSlidesOut)
{
    Put({5, 8}, "Peg");
    Play();

    // The bar gets the peg's body out of the pool.
    const auto peg = Find<ObstaclePolygon>();
    peg->Kill();
    PolygonParametersVariable placement;
    placement.direction = 45;
    placement.scale = 1.2f;
    // Cloned so that the placement is not written into the content's own item.
    const auto bar = Serializator::Clone(*BubbleLevelContent::GetItem<ObstaclePolygon>("Bar"));
    bar->SetupVariable(placement);
    bar->SetPosition(peg->position());
    LevelSpace::Current()->AddItem(bar);
    ASSERT_EQ(bar->body.ref(), peg->body.ref());
    RunFrames();

    // At 45 degrees both half sides add to the height by a factor of sqrt(0.5): 0.95 * 0.7071 *
    // 1.44 = 0.967.
    const float halfHeight = (0.75f + 0.2f) * std::sqrt(0.5f) * 1.2f * 1.2f;
    EXPECT_NEAR(bar->position().y - bar->TrimmablePositionY(), halfHeight, 0.01f);
    int bounces = 0;
    Events().onObstacleCollision.Add([&](auto&, auto&) { ++bounces; });
    Aim(Towards(90));
    const auto shot = Fire(Red);
    ASSERT_TRUE(RunUntil([&] { return bounces > 0; }));
    RunFrames(3);
    // A bar at 45 degrees turns a shot going up at 90 into one going right at 0.
    EXPECT_NEAR(shot->rigidbody2D->velocity().angle(), 0, 1);
    EXPECT_EQ(bounces, 1);
    shot->Kill();

    // The bar leaves to the right in about a second: still on its way at 0.9, gone by 1.1.
    bar->Trim();
    RunSeconds(0.9f);
    EXPECT_GT(bar->position().x, 2);
    RunSeconds(0.2f);
    EXPECT_FALSE(bar->IsAlive());
}

}

}
