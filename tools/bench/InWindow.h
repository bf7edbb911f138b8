#pragma once

#include "app/CommandLine.h"

namespace Hexpop::Bench
{

// Starts the game in a real window, as `hexpop` does, and leaves it on the menu for a while. Prints how long the start
// took, and how much processor time and memory the menu takes.
void MeasureInWindow(const GameOptions& options);

}
