/*
 * Sells the configured entries through the platform's store. Initialization registers a
 * StoreListener together with the SKUs, and the listener later supplies the controller and has the
 * prices read. Purchase checks an entry and hands it to the store, whose answer returns through
 * the listener to Success, where the grant is made. A flag set by a purchase or restore request
 * decides whether thanks follow.
 */
#include "services/purchases/VantraIAPIntegration.h"

#include "engine/platform/Application.h"
#include "kit/serialization/GameSettings.h"
#include "kit/serialization/Storage.h"
#include "services/analytics/Analytic.h"
#include "services/purchases/PurchasingSettings.h"
#include "services/purchases/StoreListener.h"

namespace Zerith
{

VantraIAPIntegration::IAP::IAP(std::string ID, std::string SKU, ProductType productType)
    : ID(std::move(ID)), SKU(std::move(SKU)), productType(productType)
{
    // A price stored earlier by SetPrice serves until the store answers. Without one, the default
    // stays.
    if (std::string known = GameSettings::Load().Get(FormatText(priceFormat, this->SKU)); !known.empty())
        _price = std::move(known);
}

void VantraIAPIntegration::IAP::SetPrice(const std::string& value)
{
    // The exchange yields the old price, so the settings are written only on a change. An empty
    // value replaces the price in memory but not the stored one.
    if (std::exchange(_price, value) != value && !value.empty())
        GameSettings::Load().Set(FormatText(priceFormat, SKU), value);
}

void VantraIAPIntegration::IAP::Serialize(Writer& writer) const
{
    writer.Write("ID", ID);
    writer.Write("SKU", SKU);
    writer.WriteEnum("productType", productType);
}

void VantraIAPIntegration::IAP::Deserialize(const Reader& reader)
{
    reader.Read("ID", ID);
    reader.Read("SKU", SKU);
    reader.ReadEnum("productType", productType);
}

std::shared_ptr<VantraIAPIntegration> VantraIAPIntegration::Find()
{
    return CastOne<VantraIAPIntegration>(storage().items());
}

void VantraIAPIntegration::Initialize()
{
    onGratitude.Add([] { Log::Info("Thank You!"); });
    InitializePurchasing();
}

void VantraIAPIntegration::InitializePurchasing()
{
    if (IsInitialized())
        return;

    std::vector<ProductDefinition> products;
    for (const auto& iap : iaps)
        products.push_back({iap->SKU, iap->productType, {"AppleAppStore", "GooglePlay"}});
    storeListener = std::make_shared<StoreListener>(this);
    Services::billing().Initialize(storeListener, std::move(products));
}

std::shared_ptr<VantraIAPIntegration::IAP> VantraIAPIntegration::GetIAP(std::string_view id) const
{
    return FirstOrDefault(iaps, [id](const auto& iap) { return iap->ID == id; });
}

void VantraIAPIntegration::Purchase(const std::shared_ptr<IAP>& iap)
{
    if (!iap)
        return;
    Analytic::Event("IAP Purchase", {Segment("SKU", iap->SKU)});
    // Checked before the store is involved, because StoreListener does not confirm a purchase
    // whose entry has no action.
    if (!iap->onSuccess)
    {
        Log::Error("IAP Reward is empty");
        return;
    }

    try
    {
        StartPurchase(*iap);
    }
    catch (const std::exception& exception)
    {
        Log::Info("BuyProductID: FAIL. Exception during purchase. {}", exception.what());
        // StartPurchase may have set both before it threw, so the thanks are withdrawn and the
        // waiting ends.
        gratitude = false;
        onProcessingStatusChanged(false);
    }
}

void VantraIAPIntegration::StartPurchase(const IAP& iap)
{
    if (!IsInitialized())
    {
        Log::Info("BuyProductID FAIL. Not initialized.");
        // Only starts another attempt to initialize. This purchase is not resumed afterwards and
        // must be requested again.
        InitializePurchasing();
        return;
    }

    const std::optional<Product> product = storeController->FindProduct(iap.SKU);
    if (!product || !product->availableToPurchase)
    {
        Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }

    gratitude = true;
    // A non-consumable whose transaction is on record is granted again without a trip to the
    // store.
    if (iap.productType == ProductType::NonConsumable && !product->transactionID.empty() &&
        PurchasingSettings::Current().HasPurchase(product->transactionID))
    {
        Success(iap);
        return;
    }

    Log::Info("Purchasing product asychronously:'{}'", product->definition.id);
    onProcessingStatusChanged(true);
    storeController->InitiatePurchase(product->definition.id);
}

void VantraIAPIntegration::Success(const IAP& iap)
{
    Analytic::Event("IAP Purchased", {Segment("SKU", iap.SKU)});
    // Calls a copy, which stays valid even if the action replaces the entry's onSuccess while it
    // runs.
    if (const auto grant = iap.onSuccess)
        grant();
    Gratitude();
}

void VantraIAPIntegration::Gratitude()
{
    // Thanks come once for each request: of three restored purchases, the first clears the flag
    // and the other two find it false. Purchases delivered at launch without a request get none.
    if (std::exchange(gratitude, false))
        onGratitude();
}

void VantraIAPIntegration::UpdatePrices()
{
    if (!IsInitialized())
        return;
    for (const auto& iap : iaps)
    {
        // An entry that the store does not find keeps its earlier price. A price of 4.99 with the
        // code EUR becomes "4.99 EUR".
        if (const auto product = storeController->FindProduct(iap->SKU))
            iap->SetPrice(fmt::format("{} {}", product->localizedPrice, product->isoCurrencyCode));
    }
    onPricesUpdate();
}

void VantraIAPIntegration::RestorePurchases()
{
    // Off iOS, or before initialization, listeners get an immediate false, so they are not left
    // waiting.
    if (Application::platform() != Platform::IOS || !IsInitialized())
    {
        onRestore(false);
        return;
    }
    gratitude = true;
    storeController->RestoreTransactions([self = Ref(this)](bool success) { self->onRestore(success); });
}

void VantraIAPIntegration::Serialize(Writer& writer) const
{
    Integration::Serialize(writer);
    writer.Write("iaps", iaps);
}

void VantraIAPIntegration::Deserialize(const Reader& reader)
{
    Integration::Deserialize(reader);
    iaps = NotNull(reader.ReadCollection<IAP>("iaps"));
}

}
