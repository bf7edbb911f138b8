/*
 * Draws levels as text grids, converts them and checks either that the game's own loader reads
 * back what was drawn or that the conversion stops and names the file and line. Convert always
 * adds the game's legend, tutorial and fallback levels, so a test writes only the levels it is
 * about. Level wraps a few rows into a complete file, and ExpectMistake checks the error.
 */
#include "content/converters/LevelConverter.h"
#include "engine/core/Files.h"
#include "game/field/holders/Balloon.h"
#include "game/field/holders/TieModifiers.h"
#include "game/field/obstacles/Obstacle.h"
#include "game/level/catalogue/LevelPatternPreviews.h"
#include "game/level/design/DesignVariables.h"
#include "kit/serialization/Serializator.h"
#include "support/engine/EngineTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>

namespace Hexpop::Content
{
namespace
{

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using Texts = std::map<std::string, std::string>;

const fs::path sourceFolder = HEXPOP_CONTENT_SOURCES;

// Lines 1 and 2 are its name and `header`; the rows start in line 4, and a row of anchors follows them.
std::string Level(std::vector<std::string> rows, std::string_view header = "from: 1")
{
    // Wide rows of 11 cells and narrow rows of 10 take turns, beginning with a wide one. After one
    // row the anchors therefore need a narrow row, after two a wide one.
    rows.emplace_back(rows.size() % 2 == 0 ? "+ . . . . . . . . . ~" : "+ . . . . . . . . ~");
    return fmt::format("name: Test\n{}\ngrid:\n  - {}\n", header, Join(rows, "\n  - "));
}

const std::string emptyWide = ". . . . . . . . . . .";
const std::string emptyNarrow = ". . . . . . . . . .";
// A wide row without a mistake, for cases whose mistake lies elsewhere. Its star holds the group
// up; without one the group would hang from nothing.
const std::string soundRow = ". a* a . . . . . . . .";

class LevelConverterTest : public EngineTest
{
protected:
    // Together with the game's own legend, tutorial and fallback.
    Texts Convert(const Texts& files) const
    {
        // The game's levels are converted along with the test's, so they appear among the products
        // and in the catalogue too.
        std::vector sources{sourceFolder / "levels/legend.yaml"};
        for (const char* const folder : {"levels/tutorial", "levels/fallback"})
            std::ranges::copy(Files::List(sourceFolder / folder, ".yaml"), std::back_inserter(sources));
        for (const auto& [path, text] : files)
            Files::Replace(sources.emplace_back(dataFolder / path), text);

        Texts products;
        for (const Product& product : LevelConverter(sourceFolder).convert(sources))
            products[product.path] = product.bytes;
        return products;
    }

    void ExpectMistake(const Texts& files, const std::string& place, const std::string& problem) const
    {
        EXPECT_THAT([&] { Convert(files); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(place + ": "), HasSubstr(problem))));
    }
};

TEST_F(LevelConverterTest, TheGameReadsWhatWasDrawn)
{
    Texts products = Convert({{"any/raft.yaml", R"(
name: Raft
from: 3
to: 9
biome: Ice
mirror: false
legend: {o: {ID: Bar, dir: 30, scl: 0.5}}
grid:
  -   .   .   .   .   .   .   .   .   .   .
  - .   .   .   .   .   .   .   .   .   .   .
  -   .   .   Ic^ b1  .   .   .   .   .   .
  - +   .   .   .   .   .   S1  .   o   .   ~
)"},
                              {"plain.yaml", Level({soundRow})}});

    const auto level = CastPointer<EndlessLevelPattern>(LevelPattern::Load(products["Levels/level_raft.json"], false));
    ASSERT_TRUE(level);
    EXPECT_EQ(level->ToString(), "Raft @(3;9); Ice");
    EXPECT_EQ(level->worldName, "Release");
    // Only the colours b and c are drawn, yet the level counts three.
    EXPECT_EQ(level->colors, 3);
    EXPECT_FALSE(level->allowToInvert);
    // Eleven rows would put the narrow top row where a wide one belongs.
    EXPECT_EQ(level->height(), 12);

    std::map<hexa, HexaSlotDesign> slots;
    for (const auto& slot : level->slots)
        slots.emplace(slot->coordinate, *slot);
    // The six are Ic^, b1, +, S1, o and ~. A dot leaves no slot.
    EXPECT_EQ(slots.size(), 6u);
    // The first number counts cells from 0, the second counts rows up from the bottom. With a
    // height of 12 the top row is 11, so Ic^, the third cell of the third row, is at {2, 9}.
    EXPECT_EQ(slots.at({2, 9}).Content().front()->ID(), "Ice");
    EXPECT_EQ(slots.at({2, 9}).GetCurrentColor(), ItemColor::Blue);
    EXPECT_EQ(slots.at({3, 9}).Content().front()->ID(), "Bubble");
    // The shared 1 ties S1 to b1, so the string at {6, 8} points at the bubble at {3, 9}.
    EXPECT_EQ(slots.at({6, 8}).GetContent<TieModifier>()->GetVariable<BubbleTargetVariable>()->target, (hexa{3, 9}));
    // The letter o comes from the level's own legend, whose `scl` arrives as the scale of the
    // shape.
    EXPECT_EQ(slots.at({8, 8}).GetContent<Obstacle>()->GetVariable<PolygonParametersVariable>()->scale, 0.5f);
    // Three bubbles, a rope and its own string, and a third to spare.
    EXPECT_EQ(slots.at({2, 9}).GetContent<Balloon>()->GetVariable<PowerVariable>()->power, 7);

    const auto catalogue = Serializator::FromTextData<LevelPatternPreviews>(products["Levels/LevelsPreview.json"]);
    // Every product but the catalogue itself is a level and must be listed in it.
    ASSERT_EQ(catalogue->levels.size(), products.size() - 1);
    for (const auto& header : catalogue->levels)
    {
        const auto fromFile = LevelPattern::Load(products["Levels/" + header->FileName()], true);
        // Compared as text, so that any field in which the catalogue and the level's own file
        // differ shows up.
        EXPECT_EQ(Serializator::ToTextData(header), Serializator::ToTextData(fromFile));
    }
}

TEST_F(LevelConverterTest, AMistakeInALevelNamesItsLine)
{
    const std::string weakBalloon = "legend: {'^': {ID: Balloon, power: 3}}\nfrom: 1";
    const std::tuple<std::string, int, std::string> cases[] = {
        {Level({soundRow, soundRow}), 5, "has 11 cells in a row of 10"},
        {Level({". a* Q . . . . . . . ."}), 4, "cell 3 has 'Q', which is not in the legend"},
        {Level({soundRow}, "legend: {Q: {ID: Quartz}}\nfrom: 1"), 2, "is not in the level content"},
        {Level({soundRow}, "legend: {Q: {ID: Bonus}}\nfrom: 1"), 2, "a level cannot place"},
        {Level({soundRow}, "legend: {Q: {ID: Peg, length: 2}}\nfrom: 1"), 2, "is no setting of \"Peg\""},
        {Level({soundRow}, "from: 0"), 2, "needs a level number"},
        {Level({". a* Sb . . . . . . . ."}), 4, "has no room for \"Bubble\""},
        {Level({". a* I . . . . . . . ."}), 4, "needs a colour"},
        {Level({". a* x . . . . . . . ."}), 4, "needs \"colors\""},
        {Level({emptyWide}), 3, "has no bubble"},
        {Level({". a* * . . . . . . . ."}), 4, "cell 3 has no bubble to hold on to"},
        {Level({". 1 . a*1 . . . . . . ."}), 4, "cell 2 has no bubble to hold on to"},
        {Level({". a*1 . . . . . . . . ."}), 4, "is the only end of '1'"},
        {Level({soundRow, ". . . b . . . . . ."}), 5, "cell 4 belongs to a group that hangs from nothing"},
        {Level({". a M* . . . . . . . ."}), 4, "a shot cannot pop"},
        {Level({emptyWide, ". a^ . . . . . . . ."}), 5, "no room for its balloon"},
        {Level({soundRow, emptyNarrow, ". b^ . . . . . . . . ."}), 4, "is in the way of a balloon"},
        {Level({emptyWide, emptyNarrow, ". a^ a . . . . . . . ."}, weakBalloon), 7, "lifts 30"},
        {Level({emptyWide, emptyNarrow, ". a^ a* . . . . . . . ."}), 6, "needs a \"power\""},
        {Level({". a* . . . / . . . . ."}), 4, "lopsided"},
        {Level({". a* a+ . . . . . . . ."}), 4, "is not empty"},
        {"name: Test\nfrom: 1\ngrid:\n  - + a* . . . . . . . . +", 3, "an anchor of low access"},
    };
    for (const auto& [text, line, problem] : cases)
        ExpectMistake({{"bad.yaml", text}}, fmt::format("bad.yaml:{}", line), problem);
}

TEST_F(LevelConverterTest, TheLevelsMustFitTogether)
{
    const auto level = [](std::string_view header) { return Level({soundRow}, header); };
    // The ID comes from the file's name without its folder, so the two clash, and the later one is
    // reported.
    ExpectMistake({{"a/same.yaml", level("from: 1")}, {"b/same.yaml", level("from: 1")}}, "b/same.yaml:1", "its ID");
    // The range ends at 20 and leaves 21 without a level. `to` is written first to show that the
    // error points at its line, not at that of `from`.
    ExpectMistake({{"only.yaml", level("to: 20\nfrom: 1")}}, "only.yaml:2", "fits number 21");
    // A level bound to one biome does not close a gap: number 5 has only the Ice level, so any
    // other biome has none there. The error points at the `from` of the level after the gap.
    ExpectMistake({{"early.yaml", level("from: 1\nto: 4")},
                   {"icy.yaml", level("from: 5\nbiome: Ice")},
                   {"late.yaml", level("from: 6")}},
                  "late.yaml:2", "fits number 5");
}

}
}
