/*
 * Receives the store's callbacks on behalf of the integration. A delivered purchase runs as a
 * global coroutine that records the transaction, grants it, saves the settings and only then
 * confirms. Failures are passed on as events, except for a duplicate non-consumable, which is
 * granted.
 */
#include "services/purchases/StoreListener.h"

#include "engine/core/Log.h"
#include "kit/runtime/launch/OnLaunch.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/serialization/GameSettings.h"
#include "services/purchases/PurchasingSettings.h"

namespace Zerith
{

void StoreListener::OnInitialized(IBillingService& controller)
{
    Log::Info("Vantra IAP Purchasing is initialized");
    // Must precede UpdatePrices, which looks products up through this pointer.
    integration->storeController = &controller;
    integration->UpdatePrices();
    Log::Info("Available items:");
}

void StoreListener::OnInitializeFailed(InitializationFailureReason reason)
{
    // Where there is no store, this is how every start goes.
    Log::Write(Services::billing().IsAvailable() ? LogType::Error : LogType::Info,
               "Vantra IAP Purchasing initializing is failed: " + ToString(reason));
}

void StoreListener::ProcessPurchase(const Product& product)
{
    GlobalCoroutine::Run(Delivering(product));
}

// What is not confirmed comes again at the next start, so a purchase is confirmed only once its grant is on disk.
Coroutine StoreListener::Delivering(Product product)
{
    // The entries get their success actions during launch.
    while (!OnLaunch::IsDone())
        co_yield nextFrame;

    // Ends the waiting that StartPurchase announced with true. A purchase delivered at launch gets
    // this call without one.
    integration->onProcessingStatusChanged(false);
    if (const auto entry = EntryOf(product))
    {
        if (!entry->onSuccess)
        {
            // The purchase is left unrecorded and unconfirmed, so it comes again at a later start.
            Log::Error("IAP Reward is empty");
            co_return;
        }
        const bool isNew = PurchasingSettings::Current().OwnPurchase(product.transactionID);
        // A consumable that comes again after it was recorded is confirmed but not granted twice.
        // A non-consumable is granted at each delivery, which is how a restore brings it back.
        if (isNew || entry->productType == ProductType::NonConsumable)
            integration->Success(*entry);
        if (!GameSettings::Load().Save())
            co_return;
    }
    Services::billing().ConfirmPurchase(product);
}

void StoreListener::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason)
{
    integration->onProcessingStatusChanged(false);
    const auto entry = EntryOf(product);
    if (!entry)
        return;

    // The player owns the item already, so this counts as a success.
    if (reason == PurchaseFailureReason::DuplicateTransaction && entry->productType == ProductType::NonConsumable)
    {
        integration->Success(*entry);
        return;
    }
    integration->onPurchaseFailed(reason);
    Log::Info("Purchase failed: {}", ToString(reason));
}

std::shared_ptr<VantraIAPIntegration::IAP> StoreListener::EntryOf(const Product& product) const
{
    return FirstOrDefault(integration->iaps, [&](const auto& iap) { return iap->SKU == product.definition.id; });
}

}
