#pragma once

#include "app/Boot.h"

namespace Hexpop
{

// Gives the services their back ends and their view of the game. After the types are registered, and before anything
// reads the data folder: the sandbox moves it, so that a test purchase never reaches the player's real settings.
void ConnectServices(ServiceMode mode);

}
