/*
 * Builds a level from rows of characters, one slot for each cell that is not a dot, each with a
 * bubble and, for letters, a mount in it.
 */
#include "autoplay/player/DrawnLevel.h"

#include "game/level/content/BubbleLevelContent.h"
#include "game/level/design/DesignVariables.h"

namespace Hexpop
{

namespace
{

std::shared_ptr<ContentDesign> Design(std::string_view prototypeID)
{
    return std::make_shared<ContentDesign>(BubbleLevelContent::GetItem(prototypeID));
}

}

std::shared_ptr<EndlessLevelPattern> DrawnLevel(std::string ID, const std::vector<std::string>& rows, int height)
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
            // Letters sort after digits, so one comparison tells them apart. Both '2' and 'C' then
            // give colour 2. Other characters are not checked here.
            const bool mounted = cell >= 'A';
            const auto bubble = Design("Bubble");
            bubble->GetVariable<ColoredVariable>()->color = static_cast<ItemColor>(cell - (mounted ? 'A' : '0'));
            // Rows are read from the top, but y grows upwards: at height 13, row 0 gets y 12 and
            // row 2 gets y 10.
            const auto slot =
                level->slots.emplace_back(std::make_shared<HexaSlotDesign>(hexa{column, height - 1 - row}));
            slot->AddContent(bubble);
            if (mounted)
                slot->AddContent(Design("Mount"));
        }
    }
    return level;
}

}
