#pragma once

#include "game/Game.h"
#include "kit/ui/composed/Page.h"

namespace Hexpop
{

// Follows a purchase or a restore that the player asked for.
class IAPThankYouPage : public Page
{
public:
    // A launch method, after the integrations are loaded.
    static void InitializeOnLoad();

    static std::vector<std::string> GetKeys();

protected:
    void Building() override;
};

}
