#pragma once

#include "engine/core/Event.h"
#include "services/integrations/Integration.h"
#include "services/purchases/IBillingService.h"

namespace Zerith
{

class StoreListener;

// The purchase catalogue and its way to the store. It starts the store whether it is active or not.
class VantraIAPIntegration final : public Integration
{
public:
    // An entry of the catalogue. The game knows it by its ID, the store by its SKU.
    class IAP : public ISerializable
    {
    public:
        // The key of the settings that holds the last known price of a SKU.
        static constexpr std::string_view priceFormat = "price.{0}";

        IAP() = default;
        IAP(const std::string& SKU, ProductType productType) : IAP(SKU, SKU, productType) {}
        // Starts with the last known price.
        IAP(std::string ID, std::string SKU, ProductType productType);

        std::string ID;
        std::string SKU;
        ProductType productType = ProductType::Consumable;
        // What a purchase gives. An entry without it is neither sold nor delivered.
        std::function<void()> onSuccess;

        // "N/A" until the store has told it.
        std::string Price() const { return _price.value_or("N/A"); }
        void SetPrice(const std::string& value);

        void Serialize(Writer& writer) const override;
        void Deserialize(const Reader& reader) override;

    private:
        std::optional<std::string> _price;
    };

    // The first in the integrations file, or null.
    static std::shared_ptr<VantraIAPIntegration> Find();

    std::vector<std::shared_ptr<IAP>> iaps;

    Event<PurchaseFailureReason> onPurchaseFailed;
    Event<bool> onRestore;
    // True when a purchase starts in the store, false when the store has answered.
    Event<bool> onProcessingStatusChanged;
    Event<> onPricesUpdate;
    // Time to thank the player.
    Event<> onGratitude;

    void Initialize() override;
    std::string GetName() const override { return "Vantra IAP"; }

    void InitializePurchasing();
    bool IsInitialized() const { return storeController != nullptr; }

    // Null when there is none.
    std::shared_ptr<IAP> GetIAP(std::string_view id) const;

    // A request that cannot be made is logged and dropped.
    void Purchase(const std::shared_ptr<IAP>& iap);
    // Grants the entry.
    void Success(const IAP& iap);
    // Thanks the player, once, for a purchase or restoration of their own asking.
    void Gratitude();
    void UpdatePrices();
    // Fails anywhere but on iOS.
    void RestorePurchases();

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

private:
    friend class StoreListener;

    void StartPurchase(const IAP& iap);

    std::shared_ptr<StoreListener> storeListener;
    IBillingService* storeController = nullptr;
    bool gratitude = false;
};

}
