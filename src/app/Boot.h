#pragma once

#include "game/Game.h"

namespace Hexpop
{

// Which back ends stand in for the services of a phone.
enum class ServiceMode
{
    Offline,
    Sandbox
};

struct BootOptions
{
    ServiceMode services = ServiceMode::Offline;
};

// Loads the scene and starts the launch sequence, which goes on over the following frames. Once in a process, with a
// window or without. Throws when the content is too broken to start.
void Boot(const BootOptions& options);

}
