/*
 * Launches the game to its menu, builds a level from rows of characters, and plays it through the
 * gun with simulated touches. Cells go into the level before Play starts a session from it, and
 * the helpers that spawn, load, aim and fire need that session. Aim leaves the finger down at a
 * stored point, and Fire lifts it there, so the two belong together in that order.
 */
#include "FieldTest.h"

#include "engine/render/Camera.h"
#include "game/level/catalogue/LevelWorld.h"
#include "game/level/design/HexaSlotDesign.h"
#include "game/level/stage/LevelCamera.h"
#include "kit/serialization/Serializator.h"

#include <map>

namespace Hexpop
{

FieldTest::FieldTest()
{
    LaunchToMenu();
    level->levelID = "drawn";
    level->worldName = "Release";
    level->levelRange = {1, 99};
    level->allowToInvert = false;
}

// The first row is the top one: in a level 10 high it gets coordinate 9. A dot is empty, a letter
// is a bubble of that colour, and a capital adds a Mount to the same slot. An unknown letter gives
// a red bubble, and contents without a colour variable are left uncoloured.
void FieldTest::Draw(const std::vector<std::string>& rows)
{
    const std::map<char, ItemColor> colors{{'r', Red}, {'g', Green}, {'b', Blue}, {'y', Yellow}};
    const std::map<char, std::string> kinds{{'#', "Stone"},   {'/', "Glass"},   {'~', "Lava"},
                                            {'m', "Magnet"},  {'@', "Rainbow"}, {'i', "Ice"},
                                            {'^', "Prickly"}, {'*', "Bomb"},    {'%', "RainbowBomb"}};
    for (int row = 0; row < std::ssize(rows); ++row)
    {
        for (int column = 0; column < std::ssize(rows[row]); ++column)
        {
            const char cell = rows[row][column];
            const char small = static_cast<char>(std::tolower(cell));
            const hexa slot{column, level->height() - 1 - row};
            if (cell == '.')
                continue;
            const ContentDesign& design = Put(slot, kinds.contains(cell) ? kinds.at(cell) : "Bubble");
            if (const auto color = design.GetVariable<ColoredVariable>())
                *color = ColoredVariable(colors.contains(small) ? colors.at(small) : Red, false);
            if (cell != small)
                Put(slot, "Mount");
        }
    }
}

// Creates the slot on first use and adds to it after that, so a second call for the same slot
// stacks another content there.
ContentDesign& FieldTest::Put(hexa slot, std::string_view prototypeID)
{
    auto found = std::ranges::find(level->slots, slot, &HexaSlotDesign::coordinate);
    if (found == level->slots.end())
        found = level->slots.insert(found, std::make_shared<HexaSlotDesign>(slot));
    const auto design = std::make_shared<ContentDesign>(BubbleLevelContent::GetItem(prototypeID));
    (*found)->AddContent(design);
    return *design;
}

void FieldTest::Play()
{
    // Adds a mounted yellow bubble to the top left slot, on top of whatever the test has put
    // there.
    Draw({"Y"});
    LevelWorld::all() = LevelWorld::Group({level});
    LevelSpace::Start();
    if (!Driver::WaitForPage("Loading") || !Driver::WaitForPage("Field"))
        throw std::runtime_error("The session did not start");
    RunSeconds(0.5f);

    // The returned listener keeps a reference to the list, which must outlive the subscription.
    // Bubbles without stageContent are not noted.
    const auto noteIn = [](std::vector<hexa>& slots) {
        return [&slots](const Bubble& bubble) {
            if (bubble.stageContent)
                slots.push_back(bubble.coordinate);
        };
    };
    Events().onBubbleHit.Add(noteIn(hit));
    Events().onBubbleFell.Add(noteIn(fell));
}

Ref<Bubble> FieldTest::At(hexa slot)
{
    return Context().Get<Bubble>([slot](const Bubble& bubble) { return bubble.coordinate == slot; });
}

std::shared_ptr<Bubble> FieldTest::Spawn(std::string_view prototypeID, ItemColor color, Vector2 position)
{
    const auto bubble = Serializator::Clone(*BubbleLevelContent::GetItem<Bubble>(prototypeID));
    if (bubble->colored())
        bubble->SetupVariable(ColoredVariable(color, false));
    LevelSpace::Current()->AddItem(bubble);
    bubble->SetPosition(position);
    return bubble;
}

void FieldTest::Load(std::string_view prototypeID, int count)
{
    const auto prototype = BubbleLevelContent::GetItem(prototypeID);
    Find<Inventory>()->Add(prototype, count);
    Gun().SetBullet(prototype);
}

void FieldTest::Aim(Vector2 point)
{
    // Waits until the gun holds a bubble, with none in flight and no swap going on. A failed
    // assertion leaves only this function, and the calling test runs on.
    ASSERT_TRUE(RunUntil([] { return Gun().currentBubble() && !Gun().emittedBubble() && !Gun().swapping(); }));
    finger = Find<LevelCamera>()->camera->WorldToScreenPoint(point);
    // Coming from the gun's side, the aim that trails the finger ends up on the line to the point.
    Driver::TouchDown(Lerp(Find<LevelCamera>()->camera->WorldToScreenPoint(Gun().position()), finger, 0.8f));
    Driver::TouchMove(finger);
}

Ref<Bubble> FieldTest::Fire(ItemColor color)
{
    // Taken before the finger lifts, since the gun lets go of this bubble on release. Repainting
    // it here makes the shot's colour the test's choice.
    const Ref<Bubble> shot = Gun().currentBubble();
    HexaSlotContent::Repaint(*shot, color);
    Driver::TouchUp(finger);
    return shot;
}

Ref<Bubble> FieldTest::Shoot(ItemColor color, Vector2 point)
{
    Aim(point);
    const Ref<Bubble> shot = Fire(color);
    EXPECT_EQ(Gun().emittedBubble(), shot);
    EXPECT_TRUE(RunUntil([] { return !Gun().emittedBubble(); }));
    return shot;
}

// Gives a point 3 units from the gun, for use with Aim when only the direction matters.
Vector2 FieldTest::Towards(float degrees)
{
    return Gun().position() + Vector2::FromAngle(degrees) * 3;
}

}
