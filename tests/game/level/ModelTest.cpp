/*
 * Tests the level model apart from play: how colours match and are painted, what the design of a
 * slot holds, how level text is read and written, and how LevelRoad picks the next level. A level
 * is either a preview, with its header and no slots, or complete after LoadCompletely. The road
 * tests put made-up levels into the shared LevelWorld::all() and then draw from a road of their
 * own; no test here starts a session.
 */
#include "LevelTest.h"

#include "engine/platform/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "game/field/colors/RealColors.h"
#include "game/level/catalogue/LevelPatternPreviews.h"
#include "game/level/colors/SetSpriteColor.h"
#include "kit/serialization/Serializator.h"

#include <set>

namespace Hexpop
{

namespace
{

class ModelTest : public LevelTest
{
protected:
    // The IDs keep the slot's own order, so a test can check the layers as well as the content.
    static std::vector<std::string> IDs(const HexaSlotDesign& slot)
    {
        std::vector<std::string> ids;
        for (const auto& design : slot.Content())
            ids.push_back(design->ID());
        return ids;
    }

    // The bubbles are those of the default drawing; only what the road chooses by is set. A range
    // given as a single number, such as 6, covers that level alone.
    static Pattern Level(std::string ID, IntRange range, Biome biome = Biome::None, LevelMask mask = LevelMask::Regular)
    {
        const Pattern level = MakeLevel(std::move(ID));
        level->levelRange = range;
        level->biome = biome;
        level->mask = mask;
        return level;
    }

    // The multiset sorts the IDs and keeps repeats, so a result doesn't depend on the order in
    // which the road deals the levels. Each draw moves the road on, so calls on the same road
    // build on one another.
    static std::multiset<std::string> Draw(LevelRoad& road, int count)
    {
        std::multiset<std::string> drawn;
        while (count-- > 0)
            drawn.insert(road.GetNextPattern()->levelID);
        return drawn;
    }
};

}

TEST(ItemColorTest, OnlyEqualOrUniversalColoursMatch)
{
    using enum ItemColor;
    // The first tuple settles the type for the braces that follow. Each pair is checked both ways
    // round. Unknown doesn't match even itself, and Universal doesn't match Uncolored.
    for (const auto& [a, b, matches] : {std::tuple{Red, Red, true},
                                        {Red, Green, false},
                                        {Universal, Green, true},
                                        {Universal, Universal, true},
                                        {Unknown, Unknown, false},
                                        {Uncolored, Universal, false}})
    {
        EXPECT_EQ(IsMatchWith(a, b), matches) << ToString(a) << ToString(b);
        EXPECT_EQ(IsMatchWith(b, a), matches) << ToString(b) << ToString(a);
    }
}

TEST_F(ModelTest, PaintingTintsOrSwapsAndKeepsTheAlphaOnlyWhenAsked)
{
    const auto object = LoadScene(R"(
- name: Painted
  components: {SpriteRenderer: {color: "#ffffff80"}, SetSpriteColor: {}}
  children:
    - name: Swapped
      active: false
      components:
        SpriteRenderer: {sprite: bubble-white}
        SetSpriteColor: {action: ChangeSprite, sprites: [{color: Blue, sprite: bubble-blue}]}
)");
    const auto tinted = object->Get<SpriteRenderer>();
    const auto swapped = object->Find("Swapped")->Get<SpriteRenderer>();

    // A plain Color keeps the alpha that was there, 80 in hex, while an ItemColor brings its whole
    // colour from RealColors.
    Repaint(*object, Color::green);
    EXPECT_EQ(tinted->color().ToHex(), "#00FF0080");
    Repaint(*object, ItemColor::Blue);
    // No sprite is listed for red, so the child keeps the blue one from the call before. Its own
    // colour stays white throughout, and being inactive doesn't keep it from being repainted.
    Repaint(*object, ItemColor::Red);
    EXPECT_EQ(tinted->color(), RealColors::Get(ItemColor::Red));
    EXPECT_EQ(swapped->sprite()->name(), "bubble-blue");
    EXPECT_EQ(swapped->color(), Color::white);
}

TEST_F(ModelTest, ASlotListsItsLayersInOrderAndHoldsOneBubble)
{
    HexaSlotDesign slot;
    const auto balloon = Design("Balloon");
    // Eight go in and five remain: the bubble takes the place of the stone, the balloon added
    // twice is listed once, and the gun isn't kept. The list comes out by layer, not in the order
    // of adding.
    for (const auto& design : {Design("Peg"), Design("Anchor"), balloon, Design("Stone"), Design("Mount"), balloon,
                               Design("Bubble"), Design("Gun")})
        slot.AddContent(design);
    EXPECT_THAT(IDs(slot), ElementsAre("Bubble", "Balloon", "Mount", "Anchor", "Peg"));
    EXPECT_EQ(slot.GetCurrentColor(), ItemColor::Unknown);

    slot.RemoveContent(balloon);
    // With the bubble gone, the slot's colour changes from Unknown to Uncolored.
    slot.RemoveContent(slot.GetContent<Bubble>());
    EXPECT_THAT(IDs(slot), ElementsAre("Mount", "Anchor", "Peg"));
    EXPECT_EQ(slot.GetCurrentColor(), ItemColor::Uncolored);
}

TEST_F(ModelTest, ALevelIsReadFromItsTextWhenItIsWanted)
{
    const auto level = CastPointer<EndlessLevelPattern>(LevelPattern::Load(
        R"text({ "type":"Hexpop.EndlessLevelPattern", "levelRange":"(2;5)", "size":"11x13", "id":"a", "bubbles":{
           { "type":"Hexa", "coordinate":"10x12", "content":{
             { "type":"HexaContentDesign", "ID":"Rope", "targetCoord":"-1x3" },
             { "type":"HexaContentDesign", "ID":"Missing" },
             { "type":"HexaContentDesign", "ID":"Bubble" } } } } })text",
        true));
    EXPECT_TRUE(level->slots.empty());
    EXPECT_EQ(level->worldName, "Default");
    EXPECT_EQ(level->colors, 0);

    // Until now only the header has been read. The complete slot leaves out the ID "Missing",
    // lists the bubble before the rope though the text has them the other way round, and accepts a
    // target with a negative coordinate.
    level->LoadCompletely();
    const HexaSlotDesign& slot = *level->slots.at(0);
    EXPECT_EQ(slot.coordinate, (hexa{10, 12}));
    EXPECT_THAT(IDs(slot), ElementsAre("Bubble", "Rope"));
    EXPECT_EQ(slot.GetCurrentColor(), ItemColor::Red);
    EXPECT_EQ(slot.Content()[1]->GetVariable<BubbleTargetVariable>()->target, (hexa{-1, 3}));
}

TEST_F(ModelTest, AFileHoldsOnlyPossibleSlotsAndTheCatalogueOnlyHeaders)
{
    const Pattern level = MakeLevel("edges", {"..........1", ".........22"});
    const std::string text = Serializator::ToTextData(*level);
    // Three bubbles are drawn but two are saved, since the grid has no place for one of the pair
    // in the second row.
    EXPECT_EQ(LevelPattern::Load(text, false)->slots.size(), 2u);

    // The last 40 characters are cut off, which Load accepts for a preview. The failure comes only
    // with LoadCompletely, and it has to leave the level a preview.
    const auto cutShort = LevelPattern::Load(text.substr(0, text.size() - 40), true);
    EXPECT_THROW(cutShort->LoadCompletely(), FormatError);
    EXPECT_TRUE(cutShort->IsPreview());

    LevelPatternPreviews catalogue;
    catalogue.levels = {level};
    // The level put in is complete, but a catalogue is written without the bubbles, and its clone
    // holds a preview.
    EXPECT_THAT(Serializator::ToTextData(catalogue), Not(HasSubstr("bubbles")));
    EXPECT_TRUE(Serializator::Clone(catalogue)->levels.at(0)->IsPreview());
}

TEST_F(ModelTest, ALevelWithAnImpossibleNumberIsRefused)
{
    const auto load = [](std::string_view size, std::string_view slot, std::string_view length) {
        // In fmt a doubled brace stands for a single one, so only the three plain pairs take the
        // arguments.
        const std::string text =
            fmt::format("{{type:Hexpop.EndlessLevelPattern, size:{}, bubbles:{{{{type:Hexa, coordinate:{}, "
                        "content:{{{{type:HexaContentDesign, ID:Balloon, length:{}}}}}}}}}}}",
                        size, slot, length);
        LevelPattern::Load(text, true)->LoadCompletely();
    };
    EXPECT_NO_THROW(load("11x13", "5x5", "2"));
    EXPECT_THROW(load("11x99999", "5x5", "2"), FormatError);
    EXPECT_THROW(load("11x13", "2147483647x5", "2"), FormatError);
    // This number still fits a float, which reaches about 3.4e38, so it is refused as a length and
    // not as a number. It is the one case of the four that also logs an error.
    EXPECT_THROW(load("11x13", "5x5", "3e38"), FormatError);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("length")));
}

TEST_F(ModelTest, TheRoadUsesUpWhatFitsBeforeItRepeatsAndFallsBackWhenNothingDoes)
{
    LevelWorld::all() = LevelWorld::Group({Level("a", {1, 5}), Level("b", {1, 5}), Level("c", {1, 5}), Level("late", 6),
                                           Level("lesson", {1, 9}, Biome::None, LevelMask::Tutorial),
                                           Level("spare", 1, Biome::None, LevelMask::Error)});
    LevelRoad road;
    // In each round a, b and c all come once before any of them comes again. The lesson covers
    // these levels too, but its Tutorial mask keeps it out of the draw.
    for (int round = 0; round < 3; ++round)
        EXPECT_THAT(Draw(road, 3), ElementsAre("a", "b", "c"));
    road.level = 6;
    EXPECT_THAT(Draw(road, 2), ElementsAre("late", "late"));
    // No regular level covers 7, so the one with the Error mask is taken, although its own range
    // is just 1.
    road.level = 7;
    EXPECT_THAT(Draw(road, 1), ElementsAre("spare"));
}

TEST_F(ModelTest, TheFirstBiomeHoldsButAnOrderedLevelIsTakenOnceWhateverItIs)
{
    LevelWorld::all() =
        LevelWorld::Group({Level("lava", {1, 9}, Biome::Lava), Level("ice", {2, 9}, Biome::Ice), Level("any", {2, 9})});
    LevelRoad road;
    // At this level only lava fits, and drawing it sets the biome that the road holds to.
    EXPECT_THAT(Draw(road, 1), ElementsAre("lava"));

    road.level = 2;
    Prefs::SetString(LevelRoad::testLevelKey, "ice");
    // The order stored under the key wins over the biome, so ice is drawn on a road that holds to
    // lava.
    EXPECT_THAT(Draw(road, 1), ElementsAre("ice"));
    // An order for an ID that no level has doesn't stop the road, and the earlier order isn't used
    // again: nine more draws bring no ice, and the key is gone.
    LevelRoad::order() = "unknown";
    EXPECT_EQ(Draw(road, 9).count("ice"), 0u);
    EXPECT_FALSE(Prefs::HasKey(LevelRoad::testLevelKey));
}

TEST_F(ModelTest, EachStageGetsACompleteCopyAndTheCatalogueKeepsThePreview)
{
    const auto preview = CastPointer<EndlessLevelPattern>(LevelPattern::Load(
        R"text({ "type":"Hexpop.EndlessLevelPattern", "mask":2, "levelRange":"(1;5)", "size":"11x13", "id":"kept", "bubbles":{
           { "type":"Hexa", "coordinate":"5x5", "content":{ { "type":"HexaContentDesign", "ID":"Bubble" } } } } })text",
        true));
    LevelWorld::all() = LevelWorld::Group({preview});
    LevelRoad road;
    road.worldName = preview->worldName;
    // The same level is drawn twice. The second round shows that the first loaded a copy and left
    // the preview as it was.
    for (int stage = 0; stage < 2; ++stage)
    {
        const auto played = road.GetNextPattern();
        ASSERT_TRUE(played && played != preview);
        EXPECT_FALSE(played->IsPreview());
        EXPECT_EQ(played->slots.size(), 1u);
        EXPECT_TRUE(preview->IsPreview());
        EXPECT_TRUE(preview->slots.empty());
    }
}

TEST_F(ModelTest, ALevelWithoutAFileIsLoggedOnceAndPassedOver)
{
    const Pattern lost = Level("lost", 1, Biome::Ice);
    // Marked as a preview, this level has no text to be completed from, so an attempt to load it
    // must fail.
    lost->MarkAsPreview();
    LevelWorld::all() = LevelWorld::Group({lost, Level("sound", 1)});
    LevelRoad road;
    EXPECT_EQ(Draw(road, 6).count("sound"), 6u);
    // The lost level is of the Ice biome, which the road must not take over from a level it
    // couldn't load. Six draws log the failure a single time.
    EXPECT_EQ(road.biome, Biome::None);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("doesn't have raw data")).Times(1));
}

}
