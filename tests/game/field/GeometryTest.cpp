/*
 * Checks the geometry under the field against numbers that can be worked out by hand: the
 * hexagonal lattice and its distances, the turned lattice used for snapping, and the meshes of
 * lines and trails. The line tests share one scene object with a mesh filter and a line, and have
 * to run frames between changing points and reading the mesh.
 */
#include "FieldTest.h"

#include "engine/render/MeshFilter.h"
#include "game/field/Hexa.h"
#include "game/field/Measures.h"
#include "game/field/gun/Snapping.h"
#include "game/field/lines/Line.h"
#include "game/field/lines/Trail.h"

#include <map>
#include <queue>

namespace Hexpop
{

namespace
{

using testing::ElementsAre;

TEST(Hexa, NeighboursDependOnTheRow)
{
    // The second coordinate is the row. Odd rows sit half a step to the right, so the upper right
    // neighbour of {0, 0} is {0, 1}, while that of {0, -1} is {1, 0}.
    EXPECT_THAT((hexa{0, 0}.AllSides()),
                ElementsAre(hexa{0, 1}, hexa{1, 0}, hexa{0, -1}, hexa{-1, -1}, hexa{-1, 0}, hexa{-1, 1}));
    EXPECT_THAT((hexa{0, -1}.AllSides()),
                ElementsAre(hexa{1, 0}, hexa{1, -1}, hexa{1, -2}, hexa{0, -2}, hexa{-1, -1}, hexa{0, 0}));
    EXPECT_FLOAT_EQ((hexa{0, 1}.Distance({0, 0})), std::hypot(0.5f, 0.75f));
}

TEST(Hexa, PathDistanceIsTheShortestWalk)
{
    for (const hexa start : {hexa{0, 0}, hexa{2, 1}, hexa{-3, -1}})
    {
        std::map<hexa, int> steps{{start, 0}};
        // A breadth-first search, so the first visit to a slot is by a shortest way. It stops when
        // the front is six steps out; by then 1 + 3 * 6 * 7 = 127 slots are in the map.
        for (std::queue<hexa> open({start}); steps[open.front()] < 6; open.pop())
        {
            for (const hexa next : open.front().AllSides())
            {
                if (steps.emplace(next, steps[open.front()] + 1).second)
                    open.push(next);
            }
        }
        for (const auto& [slot, count] : steps)
            EXPECT_EQ(start.PathDistance(slot), count) << start.ToString() << " to " << slot.ToString();
    }
}

TEST(Snapping, SlotsTurnWithTheLattice)
{
    const Vector2 center{1, 2};
    const auto slotAngle = [&](float rotation, float towards) {
        const Vector2 offset = NearestSlot(center, rotation, center + Vector2::FromAngle(towards)) - center;
        EXPECT_NEAR(offset.magnitude(), slotPitch, 1e-5f);
        return offset.angle();
    };
    EXPECT_NEAR(slotAngle(10, 0), 10, 0.01f);
    // Slots lie at 10, 70, 130 and so on; 45 is 25 degrees from 70 but 35 from 10.
    EXPECT_NEAR(slotAngle(10, 45), 70, 0.01f);
    EXPECT_NEAR(slotAngle(350, 255), -130, 0.01f);
}

class LineTest : public EngineTest
{
protected:
    const Mesh& Build(const std::vector<Vector2>& points)
    {
        line->Clear();
        for (const Vector2 point : points)
            line->AddPoint(point);
        RunFrames();
        return *filter->mesh;
    }

    const Ref<SceneObject> object = SceneObject::Create("Line");
    const Ref<MeshFilter> filter = object->Add<MeshFilter>();
    const Ref<Line> line = object->Add<Line>();
};

TEST_F(LineTest, ThreadIsOneMitredRibbon)
{
    line->tileY = 2;
    const Mesh& mesh = Build({{0, 0}, {1, 0}, {1, 3}});
    // Vertices come in left and right pairs. At the corner {1, 0} the edges meet at {0.5, 0.5} and
    // {1.5, -0.5}, half the width from both legs.
    EXPECT_THAT(mesh.vertices, ElementsAre(Vector2{0, 0.5f}, Vector2{0, -0.5f}, Vector2{0.5f, 0.5f},
                                           Vector2{1.5f, -0.5f}, Vector2{0.5f, 3}, Vector2{1.5f, 3}));
    EXPECT_THAT(mesh.triangles, ElementsAre(2, 1, 0, 1, 2, 3, 4, 3, 2, 3, 4, 5));
    // The corner is 1 along a length of 4, so with two tiles its second coordinate is 1 / 4 * 2 =
    // 0.5.
    EXPECT_THAT(mesh.uvs, ElementsAre(Vector2{1, 0}, Vector2{0, 0}, Vector2{1, 0.5f}, Vector2{0, 0.5f}, Vector2{1, 2},
                                      Vector2{0, 2}));

    line->ChangePoint(2, {1, -3});
    line->ChangePoint(3, {9, 9});
    RunFrames();
    EXPECT_EQ(mesh.vertices[2], (Vector2{1.5f, 0.5f}));
}

TEST_F(LineTest, EachKindHasItsNumberOfQuads)
{
    using enum Line::ConnectionType;
    struct Case
    {
        Line::ConnectionType type;
        bool loop;
        int smooth;
        std::size_t quads;
    };
    // Five points make four segments, or five when looped. Smoothing splits a thread's segments, 4
    // * 4 = 16, but leaves a chain at 4.
    for (const auto& [type, loop, smooth, quads] : std::vector<Case>{{Thread, true, 0, 5},
                                                                     {Thread, false, 4, 16},
                                                                     {Chain, false, 4, 4},
                                                                     {Chain, true, 0, 5},
                                                                     {Brick, true, 0, 2}})
    {
        line->type = type;
        line->smooth = smooth;
        line->SetLoop(loop);
        EXPECT_EQ(Build({{0, 0}, {2, 0}, {3, 2}, {1, 3}, {-1, 2}}).triangles.size(), quads * 6);
    }
}

TEST_F(LineTest, DegenerateLinesGiveSmallMeshes)
{
    const std::vector<std::vector<Vector2>> lines{
        {}, {{1, 1}}, {{1, 1}, {1, 1}}, {{0, 0}, {1, 0}, {0, 0}}, {{0, 0}, {1, 0}, {0, 1e-4f}}};
    line->smooth = 3;
    for (const bool loop : {false, true})
    {
        line->SetLoop(loop);
        for (const auto& points : lines)
        {
            const Mesh& mesh = Build(points);
            // The mitre of a line that doubles back could run off to infinity. The bound catches
            // that, and NaN as well, which is not less than 5.
            for (const auto& values : {mesh.vertices, mesh.uvs})
                EXPECT_THAT(values, testing::Each(testing::Property(&Vector2::magnitude, testing::Lt(5))));
            EXPECT_THAT(mesh.triangles, testing::Each(testing::Lt(std::ssize(mesh.vertices))));
        }
    }
}

TEST_F(LineTest, TrailFollowsItsObjectUpToItsLength)
{
    const auto trail = object->Add<Trail>();
    RunFrames();
    object->transform().SetPosition({1, 0});
    RunFrames();
    EXPECT_EQ(trail->points().size(), 10u);

    for (int frame = 0; frame < 20; ++frame)
    {
        // The object goes 1 + 20 * 0.37 = 8.4 in all, which has to exceed `maxDistance` for the
        // tail to reach its limit.
        object->transform().SetPosition(object->transform().position() + Vector2{0.37f, 0});
        RunFrames();
    }
    EXPECT_EQ(line->points().front(), Vector2::zero);
    EXPECT_NEAR(line->points().back().x, -trail->maxDistance, 0.02f);
}

}

}
