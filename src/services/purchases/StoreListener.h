/*
 * Declares the listener between the store and one integration: the overrides are the entry points,
 * and a purchase goes on in a coroutine.
 */
#pragma once

#include "engine/core/Coroutine.h"
#include "services/purchases/VantraIAPIntegration.h"

namespace Zerith
{

// Turns the store's answers into grants and into the events of its integration.
class StoreListener final : public Object, public IBillingService::IListener
{
public:
    explicit StoreListener(Ref<VantraIAPIntegration> integration) : integration(std::move(integration)) {}

    void OnInitialized(IBillingService& controller) override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    void ProcessPurchase(const Product& product) override;
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;

private:
    // Takes the product by value, because the coroutine runs on over later frames, when the
    // reference given to ProcessPurchase may be dead.
    Coroutine Delivering(Product product);
    std::shared_ptr<VantraIAPIntegration::IAP> EntryOf(const Product& product) const;

    Ref<VantraIAPIntegration> integration;
};

}
