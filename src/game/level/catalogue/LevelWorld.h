#pragma once

#include "game/level/catalogue/EndlessLevelPattern.h"

namespace Hexpop
{

using LevelPatterns = std::vector<std::shared_ptr<EndlessLevelPattern>>;

// A named group of levels.
struct LevelWorld
{
    // The worlds of the catalogue. Empty until that has been read at start-up.
    static std::vector<LevelWorld>& all();
    // Worlds in the order of their first level, and levels as they come.
    static std::vector<LevelWorld> Group(const LevelPatterns& headers);

    // Counted from 1. Null for any other number.
    std::shared_ptr<EndlessLevelPattern> GetLevel(int number) const;

    std::string name;
    LevelPatterns levels;
};

}
