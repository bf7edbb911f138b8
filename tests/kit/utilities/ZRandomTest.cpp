/*
 * Fixes the output of the seeded generator and of the point clouds grown with it, so that a change
 * to the arithmetic shows up as a changed number. Ordinary draws advance the generator's last
 * value, while draws with a text key depend on the seed and the key and leave that value alone.
 * The cloud tests rely on this to get the same points twice from one generator.
 */
#include "kit/utilities/MyUtils.h"
#include "kit/utilities/math/PointSpaceGenerator.h"

#include <gmock/gmock.h>

#include <climits>

namespace Zerith
{
namespace
{

using testing::ElementsAre;

TEST(ZRandom, GivesTheKnownSequence)
{
    ZRandom random(12);
    EXPECT_THAT((std::vector{random.Seed(), random.Seed(), random.Seed()}), ElementsAre(17796, 3484, 22284));
    // The value is the first draw over 32768: 17796 / 32768. Range sorts its bounds, so (4, 2)
    // gives 2 + 2 * 0.54309 = 3.08618.
    EXPECT_EQ(ZRandom(12).Value(), 0.5430908203125f);
    EXPECT_EQ(ZRandom(12).Range(9, 0), 5);
    EXPECT_EQ(ZRandom(12).Range(FloatRange(4, 2)), 3.086181640625f);
    EXPECT_EQ(ZRandom(12).NewRandom(), ZRandom(17796));
}

TEST(ZRandom, AKeyedDrawDependsOnTheSeedAloneAndChangesNothing)
{
    // This checksum is not the free CheckSum, which gives 32569 for the same text; swapping them
    // would change the keyed draws.
    EXPECT_EQ(MyUtils::CheckSum("abc"), -1739587184);
    EXPECT_EQ(MyUtils::CheckSum(""), -645128748);

    ZRandom random(12, 99);
    EXPECT_EQ(random.Seed("abc"), -20680);
    // The sign of the keyed seed is dropped: 20680 / 32768.
    EXPECT_EQ(random.Value("abc"), 0.631103515625f);
    random.Seed("");
    EXPECT_EQ(random.last, 99);
}

TEST(ZRandom, AnIntegerRangeReachesBothEndsAndNeverPassesThem)
{
    for (const IntRange range : {IntRange(-2, 2), IntRange(600, 601), IntRange(99999, 100000), IntRange(INT_MAX)})
    {
        // Starts with crossed extremes so that the first draw replaces both. Equality at the end
        // then shows that both bounds were reached and neither was passed.
        IntRange seen(INT_MAX, INT_MIN);
        for (int seed = -40000; seed < 40000; ++seed)
        {
            const int drawn = ZRandom(seed).Range(range);
            seen = {std::min(seen.min, drawn), std::max(seen.max, drawn)};
        }
        EXPECT_EQ(seen, range);
    }
}

TEST(ZRandom, WeightsChooseAndASingleChoiceDrawsNothing)
{
    using Events = std::vector<ZRandom::Event<char>>;
    // The draw of 0.543 times the total weight 4 is 2.17, beyond A's share of 1 but within a share
    // of 3. If all weights are zero, the first entry is chosen.
    EXPECT_EQ(ZRandom(12).ValueByProbability(Events{{'A', 1}, {'B', 3}}), 'B');
    EXPECT_EQ(ZRandom(12).ValueByProbability(Events{{'A', 3}, {'B', 1}}), 'A');
    EXPECT_EQ(ZRandom(12).ValueByProbability(Events{{'A', 0}, {'B', 0}}), 'A');

    ZRandom random(12);
    int calls = 0;
    random.InvokeCase({});
    // A lone case runs even with weight 0, and last still holds the seed because nothing was
    // drawn.
    random.InvokeCase({{{[&] { ++calls; }, 0}}});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(random.last, 12);
}

TEST(PointSpaceGenerator, GrowsARepeatableCloudThatKeepsItsDistance)
{
    ZRandom random(5);
    const auto grow = [&](FloatRange distance) {
        return PointSpaceGenerator::GeneratePoints({}, 20, 2, 1, distance, random, "cloud");
    };
    const auto cloud = grow({1, 2});
    EXPECT_EQ(cloud.size(), 20u);
    // Both calls share one generator, so equality holds only if growing leaves no trace in it that
    // affects the next cloud.
    EXPECT_EQ(cloud, grow({1, 2}));
    ForEachPair(cloud, [](Vector2 a, Vector2 b) { EXPECT_GT(Distance(a, b), 1); });

    EXPECT_THAT(grow({2, 1}), ElementsAre(Vector2::zero)) << "it gives up where nothing fits";
    EXPECT_THAT(PointSpaceGenerator::GeneratePoints({{1, 1}, {2, 2}}, 1, 0, 0, {1, 2}), ElementsAre(Vector2::one));
}

TEST(PointSpaceGenerator, FitsAndTurnsACloud)
{
    // The width of 10 shrinks to 4, and the cloud, having no height, is centred at y = 2.
    EXPECT_THAT(PointSpaceGenerator::PutIntoRect({{0, 0}, {10, 0}}, {0, 0, 4, 4}),
                ElementsAre(Vector2{0, 2}, Vector2{4, 2}));
    // A quarter turn clockwise takes (2, 0) to (0, -2), and the two points on the other side to
    // up.
    EXPECT_THAT(PointSpaceGenerator::AlignToVector({{2, 0}, {-1, 0}, {-1, 0}}, Vector2::down),
                ElementsAre(Vector2{0, -2}, Vector2::up, Vector2::up));
}

}
}
