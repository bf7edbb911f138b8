#pragma once

#include "app/Boot.h"

namespace Hexpop
{

// Gives the services their back ends and their view of the game, after the types are registered. The sandbox's own data
// folder, where a test purchase stays away from the player's real settings, is chosen before: see OpenDataFolder.
void ConnectServices(ServiceMode mode);

}
