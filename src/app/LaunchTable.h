#pragma once

#include "game/Game.h"
#include "kit/runtime/launch/OnLaunch.h"

namespace Hexpop
{

LaunchModifierTable LaunchModifiers();
// Everything that runs at start-up, in order.
LaunchTable LaunchMethods();

}
