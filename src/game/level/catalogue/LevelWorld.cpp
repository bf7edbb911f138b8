/*
 * Sorts the catalogue's headers into named worlds and keeps one list of worlds for the whole
 * process.
 */
#include "game/level/catalogue/LevelWorld.h"

#include "engine/core/ProcessWide.h"

namespace Hexpop
{

std::vector<LevelWorld>& LevelWorld::all()
{
    return ProcessWide<std::vector<LevelWorld>>();
}

std::vector<LevelWorld> LevelWorld::Group(const LevelPatterns& headers)
{
    std::vector<LevelWorld> worlds;
    for (const auto& header : headers)
    {
        auto world = std::ranges::find(worlds, header->worldName, &LevelWorld::name);
        // The iterator is at the end here, so the insert appends, and gives back the new world for
        // the push below.
        if (world == worlds.end())
            world = worlds.insert(world, {header->worldName});
        world->levels.push_back(header);
    }
    return worlds;
}

std::shared_ptr<EndlessLevelPattern> LevelWorld::GetLevel(int number) const
{
    return number >= 1 ? Get(levels, number - 1) : nullptr;
}

}
