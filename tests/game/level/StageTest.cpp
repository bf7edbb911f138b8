/*
 * Checks how a stage is built from a pattern and how its view, walls and content behave as it is
 * played. Patterns are drawn as rows of text whose first row lands on grid row 12 in the plain
 * case, with a digit for a colour and a letter for a mounted bubble of the matching colour. The
 * tests look bubbles up by grid cell, change the stage by hits or by moving the edge, and compare
 * positions in world units. Changes of the view and falls take many frames, so they are awaited
 * with a limit.
 */
#include "LevelTest.h"

#include "engine/physics/Colliders.h"
#include "engine/platform/Screen.h"
#include "engine/render/Tinted.h"
#include "game/field/bubbles/Chunk.h"
#include "game/field/colors/ColorMask.h"
#include "game/field/holders/Rope.h"
#include "game/level/stage/LevelCamera.h"
#include "game/level/stage/LevelEdges.h"
#include "game/level/stage/UIAreaRect.h"
#include "game/meta/missions/MissionPanelField.h"

namespace Hexpop
{

namespace
{

class StageTest : public LevelTest
{
protected:
    // The collider is found by its name under the root of the current session, so the walls must
    // be up before this is called.
    static Rect Bounds(std::string_view collider)
    {
        return LevelSpace::Current()->root->Find(collider)->Get<BoxCollider>()->bounds();
    }

    // A column of three-bubble rows, every one mounted and of another colour than the last.
    static Pattern Tower(int rows)
    {
        std::vector<std::string> picture;
        for (int row = 0; row < rows; ++row)
            picture.push_back(row % 2 ? "....A00" : "....B11");
        return MakeLevel("tower", picture, rows);
    }
};

}

TEST_F(StageTest, APatternBecomesJointedChunksOnTheGridBetweenItsWalls)
{
    const Pattern level = MakeLevel("grid", {"A0........B", "0.......2C"});
    level->slots.emplace_back(std::make_shared<HexaSlotDesign>(hexa{5, 5}))->AddContent(Design("Balloon"));
    Play({level});

    // Neighbours in a row are 0.57 apart and odd rows shift right by half of that: cell 9 of row
    // 11 lies at -2.85 + 9 * 0.57 + 0.285 = 2.565. Rows are 0.57 * 0.866 = 0.4936 apart, which
    // takes 5.9234 down to 5.4298.
    EXPECT_LT(Distance(BubbleAt({0, 12})->position(), {-2.85f, 5.9234f}), 0.01f);
    EXPECT_LT(Distance(BubbleAt({9, 11})->position(), {2.565f, 5.4298f}), 0.01f);
    // Its two neighbours are the one to its right and the one below. All three share a colour, so
    // they also form the chunk of three.
    EXPECT_EQ(BubbleAt({0, 12})->joints.size(), 2u);
    EXPECT_EQ(BubbleAt({0, 12})->chunk()->Size(), 3);
    EXPECT_EQ(BubbleAt({9, 11})->chunk()->Size(), 2);

    const auto context = LevelSpace::Current()->context();
    EXPECT_EQ(BubbleAt({8, 11})->color(), context->GetArgument<ColorMask>()->GetColor(ItemColor::Blue));
    // The slot at {5, 5} touches none of the drawn bubbles, and no balloon is found in the session
    // once play has begun.
    EXPECT_FALSE(context->Contains<BubbleLevelContent>([](const auto& content) { return content.ID == "Balloon"; }));

    // The walls touch the outermost bubbles: the centre at 2.85 plus half a spacing, 0.285, gives
    // 3.135. The ceiling follows in the same way, 5.9234 + 0.285 = 6.2084.
    EXPECT_NEAR(Bounds("Wall Left").xMax(), -3.135f, 0.001f);
    EXPECT_NEAR(Bounds("Wall Right").xMin(), 3.135f, 0.001f);
    EXPECT_NEAR(Bounds("Ceil").yMin(), 6.20844f, 0.001f);
    EXPECT_NEAR(Member<LevelEdges>()->edge().yMax(), 6.20844f, 0.001f);
}

TEST_F(StageTest, TheWallsFollowAFrameAfterTheContentIsComplete)
{
    const Pattern level = MakeLevel("balloon");
    level->slots.emplace_back(std::make_shared<HexaSlotDesign>(hexa{1, 12}))->AddContent(Design("Balloon"));
    LevelWorld::all() = LevelWorld::Group({level});
    // Started directly and stepped from here, as the frame in which the content is complete but
    // the walls are missing is over by the time a session is playing.
    LevelSpace::Start();
    // The balloon's rope, which belongs to no space, comes last.
    const auto isComplete = [] { return LevelSpace::Current() && LiveContext::globalContext()->Contains<Rope>(); };
    const auto wall = [] { return LevelSpace::Current()->root->Find("Wall Left"); };
    ASSERT_TRUE(RunUntil(isComplete));
    EXPECT_FALSE(wall());
    RunFrames();
    EXPECT_TRUE(wall());
}

TEST_F(StageTest, TheEdgeFillsTheFieldAreaInAnyWindow)
{
    Play();
    for (const auto& [width, height] : {std::pair{540, 960}, {400, 1000}, {1600, 900}})
    {
        Screen::SetResolution(width, height);
        RunFrames();
        const Rect area = UIAreaRect::FieldRect().GetWorldRect();
        const Rect edge = Member<LevelEdges>()->edge();
        // The distances of two opposite corners are added, so neither a shift nor a wrong size can
        // pass.
        EXPECT_LT(Distance(area.min(), edge.min()) + Distance(area.max(), edge.max()), 0.02f) << width;
    }
}

TEST_F(StageTest, TheViewLiftsAsTheLowestRowsGoAndThawsWhatComesNear)
{
    Play({Tower(30)});
    const auto edges = Member<LevelEdges>();
    const auto rule = Member<LevelRule>();
    const auto high = BubbleAt({5, 19});
    // Row 19 is far above the view, and its body stays static until the view comes near.
    EXPECT_EQ(high->rigidbody2D->bodyType(), BodyType::Static);
    EXPECT_TRUE(RunUntil([&] { return static_cast<int>(rule->GetState()) == 22; }, 2));

    // Adjacent rows differ in colour, so each chunk is a single row. Six hits clear rows 0 to 5
    // and leave row 6 as the lowest.
    for (int row = 0; row < 6; ++row)
        BubbleAt({4, row})->chunk()->Hit();
    // The start of the lift is awaited before its end; the second wait alone would be over before
    // the view had moved.
    ASSERT_TRUE(RunUntil([&] { return rule->Has(LevelRule::State::Lifting); }));
    ASSERT_TRUE(RunUntil([&] { return !rule->Has(LevelRule::State::Lifting); }));

    const Rect edge = edges->edge();
    // The view comes to rest with the lowest row four tenths of its height above its bottom: a
    // view 10 high that starts at 0 would have that row at 4.
    EXPECT_NEAR(edge.y + 0.4f * edge.height, BubbleAt({5, 6})->GetLiner(), 0.05f);
    EXPECT_NEAR(Bounds("Edge Bottom").yMax(), edge.y, 0.001f);
    EXPECT_EQ(high->rigidbody2D->bodyType(), BodyType::Dynamic);
}

TEST_F(StageTest, AClearedLevelIsFollowedByTheNextAboveTheView)
{
    Play();
    std::vector<std::string> heard;
    Events().onLevelComplete.Add([&] { heard.push_back("complete"); });
    // An exception in one listener must not stop the build. It ends up among the errors, and the
    // start of the level is still heard.
    Events().onBuildNextLevel.Add([] { throw std::runtime_error("a broken listener"); });
    Events().onLevelStart.Add([&] { heard.push_back("start"); });
    const auto edges = Member<LevelEdges>();
    const float oldTop = edges->edge().yMax();

    PopEverything();
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }));
    EXPECT_THAT(heard, ElementsAre("complete", "start"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a broken listener")));
    EXPECT_EQ(TextOf("FieldUI.NextLevelNumber"), "2");
    // The panel stands one unit above the old top of the view, so it is out of sight until the
    // view lifts.
    EXPECT_FLOAT_EQ(Member<MissionPanelField>()->position().y, oldTop + 1);

    ASSERT_TRUE(RunUntil([&] { return !Member<LevelRule>()->Has(LevelRule::State::Lifting); }));
    RunSeconds(5);
    EXPECT_NEAR(edges->edge().yMax(), edges->globalRect().yMax(), 0.001f);
}

TEST_F(StageTest, WallsReachDownToTheGunWhenALaterStageStandsOnTheMissionPanel)
{
    Play();
    const auto edges = Member<LevelEdges>();
    const Rect oldEdge = edges->edge();

    PopEverything();
    ASSERT_TRUE(RunUntil([&] { return edges->offset > 0; }));
    // The later stage is built on the panel: its offset lies 7 units above the panel's position.
    EXPECT_FLOAT_EQ(Member<MissionPanelField>()->position().y + 7, edges->offset);
    EXPECT_LE(Bounds("Wall Left").yMin(), oldEdge.y);
    EXPECT_NEAR(Bounds("Edge Bottom").yMax(), oldEdge.y, 0.05f);
}

TEST_F(StageTest, WhatHangsBelowTheTrimLineIsCutOffAndCashed)
{
    // The nine rows run from grid row 12 down to row 4, so the last one holds the bubble at {6,
    // 4}, mounted and far from the others.
    std::vector<std::string> rows(9, ".");
    rows.front() = "A00";
    rows.back() = "......B";
    Play({MakeLevel("low", rows)});
    const auto low = BubbleAt({6, 4});
    const auto edges = Member<LevelEdges>();

    Rect raised = edges->edge();
    // Only y changes, so the whole view moves up and keeps its height. Its bottom ends a tenth of
    // the height below the low bubble, which is still inside the view but already under the trim
    // line.
    raised.y = low->position().y - 0.1f * raised.height;
    edges->SetEdge(raised);
    // It drops through the others as a slim body that, without joints, has no drag.
    ASSERT_TRUE(RunUntil([&] { return low->role() == BubbleBody::Role::Falling; }, 1));
    // A tenth of the 0.57 between two neighbours.
    EXPECT_NEAR(low->bubbleBody->radius(), 0.057f, 0.0001f);
    EXPECT_EQ(low->rigidbody2D->linearDrag(), 0);
    ASSERT_TRUE(RunUntil([&] { return !low; }, 3));
    EXPECT_EQ(Member<LevelRule>()->GetScore(), 10);
    EXPECT_TRUE(BubbleAt({0, 12}));
}

TEST_F(StageTest, OnlyAHardBounceIsSeenAndAtItsPower)
{
    Play();
    const auto effect = [] { return LevelSpace::Current()->root->Find("BounceEffect"); };
    // A power of 0.3 is too weak to show anything. At 0.8 the effect appears, with the power as
    // both its scale and its alpha.
    Member<LevelEdges>()->BounceEffect({}, 180, 0.3f, Color::red, nullptr);
    EXPECT_FALSE(effect());
    Member<LevelEdges>()->BounceEffect({}, 180, 0.8f, Color::red, nullptr);
    EXPECT_EQ(effect()->transform().localScale().x, 0.8f);
    EXPECT_EQ(effect()->GetInChildren<Tinted>()->color(), Color::red.WithAlpha(0.8f));
    EXPECT_TRUE(RunUntil([&] { return !effect(); }, 1));
}

TEST_F(StageTest, ABubbleThatDiesDuringItsDestructionIsNotScoredAgain)
{
    Play();
    // Locked to own the bubble, because it is still asked for a hit after it was killed.
    const auto bubble = BubbleAt({1, 11}).Lock();
    int finished = 0;
    Events().onSomeContentDestroyed.Add([&] { ++finished; });

    // The first hit begins the destruction and the second is refused while that runs. Killing the
    // bubble in between means that the destruction never finishes, so neither the points nor the
    // event arrive.
    EXPECT_TRUE(bubble->Hit());
    EXPECT_FALSE(bubble->Hit());
    bubble->Kill();
    RunSeconds(1);
    EXPECT_FALSE(bubble->Hit());
    EXPECT_EQ(Member<LevelRule>()->GetScore(), 0);
    EXPECT_EQ(finished, 0);
}

TEST_F(StageTest, LayeredContentSurvivesUntilItsLastLayer)
{
    // A minimal content with layers that writes down what it is told. Its Destroying gives no
    // coroutine, so there is no animation to wait for.
    struct Onion : HexaSlotContent, ILayered, IDestroyable
    {
        void OnChangeLayer(int left) override { peeled.push_back(left); }
        Coroutine Destroying() override { return nullptr; }
        bool IsUniqueContent() const override { return true; }
        std::type_index GetContentBaseType() const override { return typeid(Onion); }

        std::vector<int> peeled;
    };
    Play();
    const auto onion = LevelSpace::Current()->Spawn<Onion>();
    const ContentDesign design(onion);
    // The count is changed in the design and takes effect with ApplyDesign, so it must be set
    // first.
    design.GetVariable<LayeredVariable>()->count = 3;
    onion->ApplyDesign(design);

    for (int hit = 0; hit < 3; ++hit)
        EXPECT_TRUE(onion->Hit());
    // Three layers take three hits: the first leaves 2, the second leaves 1, and the third
    // destroys the content without a change of layer.
    EXPECT_THAT(onion->peeled, ElementsAre(2, 1));
    EXPECT_TRUE(RunUntil([&] { return !onion->IsAlive(); }, 0.2f));
}

}
