#pragma once

#include "game/Game.h"

namespace Hexpop::Cheats
{

// A launch method. Puts the cheats on the debug panel.
void InitializeOnLoad();

// Forgets everything that the game remembers about its player.
void ClearProfile();

}
