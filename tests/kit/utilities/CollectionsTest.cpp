/*
 * Pins down the edge cases of the collection helpers, the dictionary, the unordered pair, the
 * coroutine collector and the random picks. Most cases use small literal lists whose results can
 * be worked out by hand. The random tests check properties that hold for any seed instead of fixed
 * results.
 */
#include "kit/utilities/MyUtils.h"
#include "kit/utilities/WaitWithDelay.h"
#include "kit/utilities/collections/Collect.h"
#include "kit/utilities/collections/Dictionary.h"
#include "kit/utilities/collections/Pair.h"
#include "kit/utilities/random/RandomPicks.h"

#include <gmock/gmock.h>

#include <unordered_set>

namespace Zerith
{
namespace
{

using testing::ElementsAre;
using Texts = std::vector<std::string>;

TEST(Collections, ExtremesKeepTheFirstOfEquals)
{
    const Texts words{"abc", "longest", "biggest", "xyz"};
    // "longest" and "biggest" both have seven letters, and the earlier one wins.
    EXPECT_EQ(GetMax(words, &std::string::size), "longest");
    EXPECT_EQ(GetMin(words, &std::string::size), "abc");
    EXPECT_THAT(GetAllMax(words, &std::string::size), ElementsAre("longest", "biggest"));
    EXPECT_THAT(GetAllMin(std::vector{3, -1, 2, -1}), ElementsAre(-1, -1));
    // With negative numbers only, a search that started from zero would find nothing.
    EXPECT_THAT(GetAllMax(std::vector{-3, -2}), ElementsAre(-2));
    // An empty list gives a blank value rather than an error.
    EXPECT_EQ(GetMax(Texts{}), "");
}

TEST(Collections, WhatIsNotThereIsBlankAndChangesNothing)
{
    std::vector numbers{4, 5, 6};
    // An index of -1 and one equal to the size are both outside, and both read as blank.
    EXPECT_EQ(Get(numbers, -1), 0);
    EXPECT_EQ(Get(numbers, 3), 0);
    EXPECT_EQ(IndexOf(numbers, 7), -1);
    EXPECT_EQ(Grab(numbers, [](int number) { return number > 6; }), 0);
    // A bad index throws before anything is moved, and replacing an absent value does nothing, so
    // the list is still 4, 5, 6 below.
    EXPECT_THROW(Swap(numbers, 0, 3), std::out_of_range);
    EXPECT_THROW(SwapInside(numbers, -1, 0), std::out_of_range);
    Replace(numbers, 7, 8);
    EXPECT_THAT(numbers, ElementsAre(4, 5, 6));

    // Without a filter the first element is taken out, leaving 5 and 6.
    EXPECT_EQ(Grab(numbers), 4);
    // Swap answers with a changed copy; the next line shows that the list itself keeps its order.
    EXPECT_THAT(Swap(numbers, 0, 1), ElementsAre(6, 5));
    EXPECT_THAT(numbers, ElementsAre(5, 6));
}

TEST(Collections, WalksGoInOrderAndSurviveChanges)
{
    Texts letters{"a", "b", "c"};
    Texts pairs;
    ForEachPair(letters, [&](const auto& first, const auto& second) { pairs.push_back(first + second); });
    EXPECT_THAT(pairs, ElementsAre("ab", "ac", "bc"));

    // The callback grows the list it is walking, which may move its storage. Only the three
    // original letters are visited; otherwise the walk would never end.
    ForEach(letters, [&](const std::string& letter) { letters.push_back(letter + letter); });
    // Equal lengths keep their order: aa, bb, cc and then a, b, c, which Sum joins into one text.
    SortDescending(letters, &std::string::size);
    EXPECT_EQ(Sum(letters), "aabbccabc");
}

TEST(Collections, CastsSkipNullsAndOtherTypes)
{
    struct Kind : Object
    {
    };
    const auto wanted = std::make_shared<Kind>();
    // One null, one object of the base type, and the wanted object twice. Casting skips the first
    // two and keeps the duplicate.
    const std::vector<std::shared_ptr<Object>> objects{nullptr, std::make_shared<Object>(), wanted, wanted};
    const std::vector<Ref<Object>> references(objects.begin(), objects.end());

    EXPECT_THAT(CastIfPossible<Kind>(objects), ElementsAre(wanted, wanted));
    EXPECT_EQ(CastOne<Kind>(references), wanted);
    EXPECT_FALSE(ContainsType<Kind>(std::vector{objects[0].get(), objects[1].get()}));
    EXPECT_EQ(NotNull(references).size(), 3u);
}

TEST(Collections, CollectWalksNestedRoutinesButNotWhatItCollects)
{
    // Static, so that the outer lambda can use it without a capture. A coroutine does not keep its
    // lambda's captures alive.
    static constexpr auto inner = []() -> Coroutine {
        // The condition never holds. The wait must be collected as it stands and not stepped into.
        co_yield WaitWithDelay([] { return false; }, 1);
        co_yield nextFrame;
    };
    const auto outer = []() -> Coroutine {
        co_yield inner();
        co_yield WaitWithDelay([] { return false; }, 1);
    };
    EXPECT_EQ(Collect<WaitWithDelay>(outer()).size(), 2u);
}

TEST(Dictionary, KeysKeepTheirFirstPlace)
{
    using Entry = std::pair<std::string, int>;
    // The second z replaces the value but keeps the first one's place, so z comes before b with
    // the value 3.
    const auto dictionary = ToDictionary(std::vector<Entry>{{"z", 1}, {"b", 2}, {"z", 3}});
    EXPECT_THAT(dictionary, ElementsAre(Entry{"z", 3}, Entry{"b", 2}));
    EXPECT_EQ(Get(dictionary, "missing"), 0);
    EXPECT_EQ(GetKey(dictionary, 2), "b");
    // The result is a new dictionary; the next check still finds z in the old one.
    EXPECT_THAT(RemoveAll(dictionary, [](const Entry& entry) { return entry.second == 3; }),
                ElementsAre(Entry{"b", 2}));
    // Two entries have just one order in which neither stays in place, so the result is certain.
    EXPECT_THAT(Unsort(dictionary), ElementsAre(Entry{"b", 2}, Entry{"z", 3}));
}

TEST(Pair, HasNoOrder)
{
    // The first two pairs are equal and must also hash alike, or the set would keep all four.
    const std::unordered_set<Pair<int>> joints{{1, 2}, {2, 1}, {1, 3}, {3, 0}};
    EXPECT_EQ(joints.size(), 3u);
    EXPECT_EQ((Pair{1, 2}.GetAnother(1)), 2);
    EXPECT_EQ((Pair{1, 2}.GetAnother(2)), 1);
}

TEST(RandomPicks, UnsortLeavesNothingInPlace)
{
    const std::vector source{0, 1, 2, 3, 4};
    for (int seed = 0; seed < 100; ++seed)
    {
        ZRandom random(seed);
        for (const auto& shuffled : {Unsort(source, random), Unsort(source)})
        {
            EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(source));
            EXPECT_THAT(shuffled, testing::Pointwise(testing::Ne(), source));
        }
        // With a key the result does not depend on how far the generator has advanced, so two
        // calls in a row agree.
        EXPECT_EQ(Unsort(source, random, "key"), Unsort(source, random, "key"));
    }
    // A single element has nowhere else to go and is returned where it was.
    EXPECT_THAT(Unsort(std::vector{7}), ElementsAre(7));
}

TEST(RandomPicks, GrabRandomTakesOnlyWhatPassesTheFilter)
{
    std::vector numbers{1, 2, 3, 4, 5};
    ZRandom random(12);
    const auto isEven = [](int number) { return number % 2 == 0; };
    // The even numbers are 2 and 4, so the sum is 6 in whichever order they are drawn. After that
    // nothing passes, and the answer is blank.
    EXPECT_EQ(GrabRandom(numbers, random, {}, isEven) + GrabRandom(numbers, random, {}, isEven), 6);
    EXPECT_EQ(GrabRandom(numbers, random, {}, isEven), 0);
    EXPECT_THAT(numbers, ElementsAre(1, 3, 5));
}

TEST(RandomPicks, SeveralPicksAreDistinctAndInOrder)
{
    const std::vector source{1, 2, 3, 4};
    // A count below zero gives nothing, and one beyond the size gives the whole list.
    for (const auto& [count, expected] : {std::pair{-1, 0u}, {0, 0u}, {1, 1u}, {3, 3u}, {4, 4u}, {9, 4u}})
    {
        const auto picked = GetRandom(source, count);
        EXPECT_EQ(picked.size(), expected);
        // Searches for a neighbour that is not larger than the one before. Finding none proves
        // both that the picks are distinct and that they are in order.
        EXPECT_EQ(std::ranges::adjacent_find(picked, std::greater_equal()), picked.end());
    }

    // Choosing from an empty list must not draw from the main generator, or every later random
    // result would shift.
    const ZRandom before = ZRandom::main();
    EXPECT_EQ(GetRandom(std::vector<int>{}), 0);
    EXPECT_EQ(MyUtils::GetRandom(std::vector<int>{}), 0);
    EXPECT_EQ(ZRandom::main(), before);
}

}
}
