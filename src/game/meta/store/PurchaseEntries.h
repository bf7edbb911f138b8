#pragma once

#include "game/Game.h"
#include "services/purchases/VantraIAPIntegration.h"

// The entries of the purchase list that need no store item to take effect.
namespace Hexpop
{

class DisableADsIAP : public VantraIAPIntegration::IAP
{
public:
    DisableADsIAP();
};

// It grants nothing by itself.
class SubscriptionIAP : public VantraIAPIntegration::IAP
{
public:
    SubscriptionIAP();
};

}
