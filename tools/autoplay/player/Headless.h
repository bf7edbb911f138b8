#pragma once

#include "app/CommandLine.h"

#include <functional>

namespace Hexpop
{

// Sets up a run without a window: the virtual clock, one seed for every random source, and the screen's size.
// The options must name a data folder, so that no tool ever writes to the player's own.
void PrepareHeadless(const GameOptions& options, std::uint64_t seed);

// Boots the game and lets frames pass until the launch sequence has ended. `setUpProfile` runs before the first frame,
// when the settings are loaded. False when the launch does not end.
[[nodiscard]] bool LaunchHeadless(const BootOptions& options, const std::function<void()>& setUpProfile = {});

// For `setUpProfile`: the player has been through the tutorial, and has switched the hints off.
void SkipTutorials();
// For `setUpProfile`: the player owns every upgrade at its highest level.
void GrantEveryUpgrade();

}
