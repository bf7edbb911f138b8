#pragma once

#include "engine/core/Coroutine.h"
#include "game/Game.h"

// The game's own launch method.
namespace Hexpop::InitialPoint
{

inline constexpr int launchOrder = 1000;
// Sets the frame rate, starts reading the level catalogue, loads the user and fills the copyright label.
Coroutine Logic();
bool IsLaunched();

// Fills LevelWorld::all, a frame after it is started. A catalogue that cannot be read is logged, and gives no worlds.
Coroutine LevelsLoading();
bool IsLevelsLoaded();
void SetLevelsLoaded(bool value);

}
