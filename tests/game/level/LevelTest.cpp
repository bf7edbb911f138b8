#include "LevelTest.h"

#include "engine/text/Label.h"
#include "kit/utilities/ObjectTag.h"

namespace Hexpop
{

LevelTest::LevelTest()
{
    LaunchToMenu();
}

LevelTest::Pattern LevelTest::MakeLevel(std::string ID, const std::vector<std::string>& rows, int height)
{
    const auto level = std::make_shared<EndlessLevelPattern>();
    level->levelID = std::move(ID);
    level->worldName = "Release";
    level->levelRange = {1, 999};
    level->allowToInvert = false;
    level->fieldSize.SetY(height);

    for (int row = 0; row < std::ssize(rows); ++row)
    {
        for (int column = 0; column < std::ssize(rows[row]); ++column)
        {
            const char cell = rows[row][column];
            if (cell == '.')
                continue;
            const bool mounted = cell >= 'A';
            const auto bubble = Design("Bubble");
            bubble->GetVariable<ColoredVariable>()->color = static_cast<ItemColor>(cell - (mounted ? 'A' : '0'));
            const auto slot =
                level->slots.emplace_back(std::make_shared<HexaSlotDesign>(hexa{column, height - 1 - row}));
            slot->AddContent(bubble);
            if (mounted)
                slot->AddContent(Design("Mount"));
        }
    }
    return level;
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
