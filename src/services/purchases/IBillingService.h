#pragma once

#include "services/Services.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Zerith
{

enum class ProductType
{
    Consumable,
    NonConsumable,
    Subscription
};

enum class PurchaseFailureReason
{
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

enum class InitializationFailureReason
{
    PurchasingUnavailable,
    NoProductsAvailable,
    AppNotKnown
};

std::string ToString(PurchaseFailureReason reason);
std::string ToString(InitializationFailureReason reason);

struct ProductDefinition
{
    // The SKU.
    std::string id;
    ProductType type = ProductType::Consumable;
    // The stores that list it under that SKU.
    std::vector<std::string> stores;
};

struct Product
{
    ProductDefinition definition;
    bool availableToPurchase = false;
    // Of the latest purchase, if there was one.
    std::string transactionID;
    // A plain decimal number.
    std::string localizedPrice;
    std::string isoCurrencyCode;
};

// The platform's store.
class IBillingService
{
public:
    class IListener
    {
    public:
        virtual ~IListener() = default;

        virtual void OnInitialized(IBillingService& controller) = 0;
        virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
        // A purchase or a restored one. The store delivers it again at each start until it is confirmed.
        virtual void ProcessPurchase(const Product& product) = 0;
        virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    };

    virtual ~IBillingService() = default;

    // False where there is no store at all.
    virtual bool IsAvailable() const = 0;
    virtual void Initialize(std::shared_ptr<IListener> listener, std::vector<ProductDefinition> products) = 0;

    // The rest is for after OnInitialized.
    virtual std::optional<Product> FindProduct(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& id) = 0;
    virtual void ConfirmPurchase(const Product& product) = 0;
    virtual void RestoreTransactions(std::function<void(bool success)> onResult) = 0;
};

}
