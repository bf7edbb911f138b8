/*
 * Pins down the value types and helpers used for layout and grid work: ranges, integer points, the
 * eight sides, vectors, rectangles and counted sequences. The tests are plain calls without an
 * engine and concentrate on the edges, such as crossed or equal bounds, negative zero, the null
 * point and the largest int. Several of them compare two routes to the same result, for example
 * the side tables with the angles.
 */
#include "kit/utilities/Utils.h"
#include "kit/utilities/collections/Collections.h"
#include "kit/utilities/math/FloatRange.h"
#include "kit/utilities/math/IntRange.h"
#include "kit/utilities/math/int2.h"
#include "kit/utilities/text/NumberText.h"

#include <gmock/gmock.h>

#include <climits>

namespace Zerith
{
namespace
{

using testing::ElementsAre;

TEST(Ranges, ParseTheirTextFormAndNothingLooser)
{
    // The text is searched for a range, so words around it are allowed, but inside the brackets
    // spaces, an upper-case X and a point without digits after it are refused.
    for (const char* text : {"(0.5;2)", "(0.5,2)", "(0.5x2)", "(.5;2)", "from (0.5;2) on"})
        EXPECT_EQ(FloatRange::Parse(text), FloatRange(0.5f, 2)) << text;
    for (const char* text : {"(5.;2)", "(1X2)", "( 1;2)", "(1 ; 2)", "(-1;2)", ""})
        EXPECT_THROW(FloatRange::Parse(text), FormatError) << text;
    EXPECT_EQ(FloatRange(-1, 0.25f).ToString(), "(-1;0.25)");

    EXPECT_EQ(IntRange::Parse("(3;1)").ToString(), "(3;1)");
    // The value is one above INT_MAX. The text has the right form, so the failure is an overflow
    // and not a FormatError.
    EXPECT_THROW(IntRange::Parse("(1;2147483648)"), std::overflow_error);
    EXPECT_THAT([] { IntRange::Parse("(1.5;2)"); },
                testing::ThrowsMessage<FormatError>(
                    "Can't to parse \"(1.5;2)\" to IntRange format. It must have next format: (int;int)"));
}

TEST(Ranges, CrossedBoundsAreSortedOnlyForMembership)
{
    // Clamp compares with min first: 3 is below 5 and gives 5, while 7 passes that test and is cut
    // to 1. GetTime(3) is (3 - 5) / (1 - 5) = 0.5, and a range without width gives 0 instead of
    // dividing by zero.
    const FloatRange crossed(5, 1);
    EXPECT_TRUE(crossed.IsInRange(3));
    EXPECT_EQ(crossed.Clamp(3), 5);
    EXPECT_EQ(crossed.Clamp(7), 1);
    EXPECT_EQ(crossed.GetTime(3), 0.5f);
    EXPECT_EQ(crossed.Lerp(2), 1);
    EXPECT_EQ(FloatRange(2).GetTime(3), 0);

    EXPECT_THAT(ToList(IntRange(3, 1)), ElementsAre(1, 2, 3));
    // Counting up to INT_MAX must stop without stepping past it, which would overflow.
    EXPECT_THAT(ToList(IntRange(INT_MAX)), ElementsAre(INT_MAX));
    // Halves round to the even number: 1.5 becomes 2 and 0.5 becomes 0.
    EXPECT_EQ(IntRange(0, 3).Lerp(0.5f), 2);
    EXPECT_EQ(IntRange(0, 1).Lerp(0.5f), 0);
}

TEST(Int2, ParsesAndGuardsTheNullPoint)
{
    EXPECT_EQ(int2::Parse("(3,   -4)").ToString(), "(3, -4)");
    // Null points are equal whatever coordinates they carry, yet differ from zero; arithmetic on
    // them throws.
    EXPECT_EQ(int2::Parse("null"), int2(1, 2, true));
    for (const char* text : {"NULL", "( 3,4)", "(3;4)"})
        EXPECT_THROW(int2::Parse(text), FormatError) << text;

    EXPECT_NE(int2::Null, int2::zero);
    EXPECT_THROW(int2::one + int2::Null, NullReference);
    EXPECT_THROW(int2(int2::Null).SetX(1), NullReference);
    // TopLeft is (-1, 1) and Right is (1, 0), so x is 2 - 1 - 1 = 0 and y is 3 + 1 = 4.
    EXPECT_EQ(int2(2, 3) + Side::TopLeft - Side::Right, int2(0, 4));
    EXPECT_EQ(int2(2, 3).ToVector3(Asix2::XZ, true), (Vector3{3, 0, 2}));
    // For YZ the integer point puts its y on the y axis and its x on z, while To3D below puts x on
    // y and y on z. The two are not interchangeable.
    EXPECT_EQ(int2(2, 3).ToVector3(Asix2::YZ), (Vector3{0, 3, 2}));
}

TEST(Side, TheTablesAgreeWithTheAngles)
{
    for (const Side side : Utils::allSides)
    {
        const Vector2 direction = Vector2::FromAngle(Utils::ToAngle(side));
        EXPECT_LT(Distance({Utils::Cos(side), Utils::Sin(side)}, direction), 1e-4f);
        EXPECT_EQ(int2::zero + Utils::Horizontal(side) + Utils::Vertical(side), Utils::ToInt2(side));
        EXPECT_EQ(int2::zero + side + Utils::MirrorSide(side), int2::zero);
    }
    // A step is 45 degrees, counter-clockwise when positive. Ten steps wrap round the eight sides
    // to two, from Top over TopLeft to Left.
    EXPECT_EQ(Utils::RotateSide(Side::Right, -1), Side::BottomRight);
    EXPECT_EQ(Utils::RotateSide(Side::Top, 10), Side::Left);
    EXPECT_EQ(Utils::MirrorSide(Side::Null), Side::TopLeft);
    EXPECT_FALSE(Utils::IsStraight(Side::Null));
}

TEST(Vectors, PlanesAndAngles)
{
    EXPECT_EQ(To2D({1, 2, 3}, Asix2::XZ, true), (Vector2{3, 1}));
    EXPECT_EQ(To3D({1, 2}, 5, Asix2::YZ), (Vector3{5, 1, 2}));
    EXPECT_FLOAT_EQ(Angle({0, -1}, false), 90);
    EXPECT_FLOAT_EQ(Angle({0, -1}, true), 270);
    // A plain atan2 would give -180 degrees for the first negative zero and 180 for the second.
    EXPECT_FLOAT_EQ(Angle({-1, -0.f}, true), 180);
    EXPECT_EQ(Angle({-0.f, 0}, true), 0);

    EXPECT_TRUE(Utils::MagnitudeIsLessThan({3, 4}, 5));
    // The limit itself counts as inside, but a negative limit admits nothing; comparing squares
    // alone would let it through.
    EXPECT_FALSE(Utils::MagnitudeIsLessThan({}, -1));
    EXPECT_TRUE(Utils::MagnitudeIsGreaterThan({}, 0));
}

TEST(Rectangles, PositionAndSizeArriveTogether)
{
    const Rect from{0, 0, 2, 2};
    // The step of 2 covers a quarter of the distance of 8, so the width also grows by a quarter of
    // its difference, from 2 to 3. With no distance to cover, the size is taken over at once, even
    // for a step of 0.
    EXPECT_EQ(Utils::MoveTowards(from, {0, 8, 6, 2}, 2), (Rect{0, 2, 3, 2}));
    EXPECT_EQ(Utils::MoveTowards(from, {0, 8, 6, 2}, 9), (Rect{0, 8, 6, 2}));
    EXPECT_EQ(Utils::MoveTowards(from, {0, 0, 6, 2}, 0), (Rect{0, 0, 6, 2}));
    EXPECT_EQ(Utils::MoveTowards(from, from, 1), from);
    EXPECT_EQ(Resize(from, 4, 6), (Rect{-1, -2, 4, 6}));
}

TEST(Enumerator, IncludesTheEndAndAlwaysGetsThere)
{
    EXPECT_THAT(Enumerator::For(0, 10, 5), ElementsAre(0, 5, 10));
    EXPECT_THAT(Enumerator::For(5, 4, 1), ElementsAre());
    EXPECT_THAT(Enumerator::For(INT_MAX, INT_MAX, 1), ElementsAre(INT_MAX));
    // A zero step would never reach the end, so it is rejected.
    EXPECT_THROW(Enumerator::For(0.f, 1.f, 0.f), std::invalid_argument);
}

}
}
