#pragma once

#include "engine/core/DataNode.h"
#include "services/purchases/IBillingService.h"

namespace Zerith
{

// A store without money. It keeps its ledger in the prefs, so that restoring and redelivery can be tried across runs.
class SandboxBilling final : public IBillingService
{
public:
    // `prices` maps a SKU to its price. What it lacks is not for sale.
    explicit SandboxBilling(DataNode prices) : prices(std::move(prices)) {}

    bool IsAvailable() const override { return true; }
    void Initialize(std::shared_ptr<IListener> value, std::vector<ProductDefinition> products) override;

    std::optional<Product> FindProduct(const std::string& id) const override;
    void InitiatePurchase(const std::string& id) override;
    void ConfirmPurchase(const Product& product) override;
    void RestoreTransactions(std::function<void(bool)> onResult) override;

private:
    // Delivers the latest purchase of each product that passes.
    void Deliver(const std::function<bool(const Product&)>& filter) const;

    DataNode prices;
    std::shared_ptr<IListener> listener;
    std::vector<ProductDefinition> definitions;
};

}
