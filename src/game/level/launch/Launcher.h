#pragma once

#include "game/Game.h"
#include "kit/runtime/launch/OnLaunchModifier.h"

namespace Hexpop
{

// Opens the settings, shows the loading page over the launch, and then the menu, or a session for a new player.
class Launcher : public OnLaunchModifier
{
public:
    void BeforeSceneLoaded() override;
    Coroutine PreLoad() override;
    Coroutine PostLoad() override;
};

}
