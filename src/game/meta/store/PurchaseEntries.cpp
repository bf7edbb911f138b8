/*
 * Sets what two purchase entries do on success: one switches adverts off, the other only logs, and
 * both refresh the UI.
 */
#include "game/meta/store/PurchaseEntries.h"

#include "engine/core/Log.h"
#include "kit/ui/UIRefresh.h"
#include "services/adverts/AdvertsSettings.h"

namespace Hexpop
{

DisableADsIAP::DisableADsIAP()
{
    onSuccess = [] {
        AdvertsSettings::Current().SetADsEnabled(false);
        RefreshUI();
    };
}

SubscriptionIAP::SubscriptionIAP()
{
    onSuccess = [] {
        Log::Info("SubscriptionIAP   Purchase ");
        RefreshUI();
    };
}

}
