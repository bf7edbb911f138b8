#pragma once

#include "engine/core/Color.h"
#include "game/Game.h"

// One colour that goes round the hues once a second. Materials know it as "_Rainbow".
namespace Hexpop::RainbowProvider
{

// A launch method.
void Initialize();
Color GetRainbow();

}
