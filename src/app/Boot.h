#pragma once

#include "game/Game.h"

#include <filesystem>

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

// Settles the folder the saves go to (the given one, or the user's; the sandbox keeps its own below it) and checks it.
// Before a window or a sound device opens, so that a refusal is the first and only line: once in a process, before
// Boot.
void OpenDataFolder(const std::filesystem::path& given, ServiceMode services);

// Loads the scene and starts the launch sequence, which goes on over the following frames. Once in a process, with a
// window or without. Throws when the content is too broken to start.
void Boot(const BootOptions& options);

}
