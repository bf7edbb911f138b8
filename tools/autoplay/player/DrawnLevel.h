#pragma once

#include "game/level/catalogue/EndlessLevelPattern.h"

namespace Hexpop
{

// A level made up by a test or the benchmark. `rows` hang from the ceiling, top row first. 0 to 5 are bubbles of that
// designed colour, A to F mounted ones, and a dot is an empty slot.
std::shared_ptr<EndlessLevelPattern> DrawnLevel(std::string ID, const std::vector<std::string>& rows, int height = 13);

}
