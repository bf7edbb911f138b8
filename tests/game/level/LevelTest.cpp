/*
 * Brings the game to its menu and lets level tests play a session made of their own levels. Play
 * replaces the whole catalogue before it starts the session, then waits for the two pages in turn.
 * BubbleAt and PopEverything look into the current session, so they need Play first.
 */
#include "LevelTest.h"

#include "autoplay/player/DrawnLevel.h"
#include "engine/text/Label.h"
#include "kit/utilities/scene/ObjectTag.h"

namespace Hexpop
{

LevelTest::LevelTest()
{
    LaunchToMenu();
}

LevelTest::Pattern LevelTest::MakeLevel(std::string ID, const std::vector<std::string>& rows, int height)
{
    return DrawnLevel(std::move(ID), rows, height);
}

std::shared_ptr<ContentDesign> LevelTest::Design(std::string_view prototypeID)
{
    return std::make_shared<ContentDesign>(BubbleLevelContent::GetItem(prototypeID));
}

void LevelTest::Play(const LevelPatterns& levels)
{
    LevelWorld::all() = LevelWorld::Group(levels);
    LevelSpace::Start();
    ASSERT_TRUE(Driver::WaitForPage("Loading") && Driver::WaitForPage("Field"));
}

Ref<Bubble> LevelTest::BubbleAt(hexa coordinate)
{
    // Only bubbles of the stage count, whatever else has this coordinate.
    return LevelSpace::Current()->context()->Get<Bubble>(
        [coordinate](const Bubble& bubble) { return bubble.stageContent && bubble.coordinate == coordinate; });
}

void LevelTest::PopEverything()
{
    for (const auto& bubble : LevelSpace::Current()->context()->GetAll<Bubble>(std::mem_fn(&Bubble::stageContent)))
        bubble->Hit();
}

std::string LevelTest::TextOf(std::string_view tag)
{
    return ObjectTag::Get<Label>(tag)->text();
}

}
