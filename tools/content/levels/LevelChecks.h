#pragma once

#include "content/levels/LevelSource.h"

// The mistakes that the game would play through without a word. Each throws a ContentError.
namespace Hexpop::Content
{

void CheckLevel(const LevelSource& level);

// What the levels need of each other: different IDs, a level for every number, a fallback and the tutorial.
void CheckCatalogue(const std::vector<LevelSource>& levels);

}
