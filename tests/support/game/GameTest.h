#pragma once

#include "app/Boot.h"
#include "autoplay/driver/Driver.h"
#include "support/engine/EngineTest.h"

namespace Hexpop
{

// The whole game without a window, on a fresh data folder. Play it through Driver.
// It runs as the release build does, without the developer tools, unless the test calls SetDebugBuild(true).
class GameTest : public EngineTest
{
protected:
    GameTest();
    ~GameTest() override;

    // As a new player finds it: the launch ends in the tutorial. `setUpProfile` runs when the settings are loaded.
    static void Launch(const BootOptions& options = {}, const std::function<void()>& setUpProfile = {});
    // With the tutorial seen and the hints off.
    static void LaunchToMenu(const BootOptions& options = {}, const std::function<void()>& setUpProfile = {});
    // From the menu to the first stage, ready to shoot.
    static void StartSession();
};

}
