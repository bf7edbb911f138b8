/*
 * Plays a store whose ledger lives in the prefs: a running count, the latest transaction of each
 * product, and a mark on purchases not yet confirmed. InitiatePurchase asks the player through a
 * card, Charge writes the ledger, and the listener is told. The mark stays until ConfirmPurchase
 * removes it, and Initialize redelivers what still carries one. Initialize must come first, as it
 * sets the listener and the definitions that the other calls rely on.
 */
#include "services/backends/sandbox/SandboxBilling.h"

#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "services/backends/Later.h"
#include "services/backends/SystemSheet.h"

#include <fmt/core.h>

#include <algorithm>

namespace Zerith
{

namespace
{

// The code that ISO 4217 reserves for testing.
constexpr const char* testCurrency = "XTS";
constexpr const char* countKey = "sandbox.transactionCount";

std::string TransactionKey(const std::string& id)
{
    return "sandbox.transaction." + id;
}

std::string UnconfirmedKey(const std::string& id)
{
    return "sandbox.unconfirmed." + id;
}

bool IsUnconfirmed(const Product& product)
{
    return Prefs::HasKey(UnconfirmedKey(product.definition.id));
}

void Charge(Product& product)
{
    // Raised before the ID is built, which keeps IDs distinct: with 4 stored, the next one ends in
    // "-5".
    Prefs::SetInt(countKey, Prefs::GetInt(countKey) + 1);
    product.transactionID = fmt::format("test-{}-{}", Application::installationId(), Prefs::GetInt(countKey));
    Prefs::SetString(TransactionKey(product.definition.id), product.transactionID);
    Prefs::SetInt(UnconfirmedKey(product.definition.id), 1);
    // Saved before the listener hears of the purchase, so that a run that ends before confirmation
    // can be made good by the next Initialize.
    Prefs::Save();
}

}

void SandboxBilling::Initialize(std::shared_ptr<IListener> value, std::vector<ProductDefinition> products)
{
    listener = std::move(value);
    definitions = std::move(products);
    // The listener learns that the store is ready before any old purchase reaches it.
    Later([this] {
        listener->OnInitialized(*this);
        Deliver(IsUnconfirmed);
    });
}

std::optional<Product> SandboxBilling::FindProduct(const std::string& id) const
{
    // A product must be both defined and priced to be found. One that was never bought is still
    // returned, and Deliver recognises it by its empty transaction ID.
    const auto definition = std::ranges::find(definitions, id, &ProductDefinition::id);
    const DataNode* const price = prices.Find(id);
    if (definition == definitions.end() || !price)
        return std::nullopt;
    return Product{*definition, true, Prefs::GetString(TransactionKey(id)), price->AsText(), testCurrency};
}

void SandboxBilling::InitiatePurchase(const std::string& id)
{
    // An ID that FindProduct does not know makes value() throw std::bad_optional_access.
    Product product = FindProduct(id).value();
    // The ledger has room for one transaction per product, so a new purchase would overwrite the
    // one still awaiting confirmation.
    if (IsUnconfirmed(product))
    {
        Later([=, this] { listener->OnPurchaseFailed(product, PurchaseFailureReason::ExistingPurchasePending); });
        return;
    }

    const auto message = fmt::format("{}\n{} {}\nNo money is charged.", id, product.localizedPrice, testCurrency);
    // Mutable, because Charge writes the transaction ID into the lambda's own copy of the product,
    // which the listener then receives.
    SystemSheet::Show({"icon-store", "Test purchase", message, "Pay", "Decline"}, [=, this](bool paid) mutable {
        if (!paid)
        {
            listener->OnPurchaseFailed(product, PurchaseFailureReason::PaymentDeclined);
            return;
        }
        Charge(product);
        listener->ProcessPurchase(product);
    });
}

void SandboxBilling::ConfirmPurchase(const Product& product)
{
    // Only the mark goes. The transaction ID stays, and RestoreTransactions depends on it.
    Prefs::DeleteKey(UnconfirmedKey(product.definition.id));
}

void SandboxBilling::RestoreTransactions(std::function<void(bool)> onResult)
{
    Later([=, this] {
        // Consumables are not restored. An unconfirmed one comes back through Initialize instead.
        Deliver([](const Product& product) { return product.definition.type != ProductType::Consumable; });
        onResult(true);
    });
}

void SandboxBilling::Deliver(const std::function<bool(const Product&)>& filter) const
{
    for (const ProductDefinition& definition : definitions)
    {
        if (const auto product = FindProduct(definition.id);
            product && !product->transactionID.empty() && filter(*product))
            listener->ProcessPurchase(*product);
    }
}

}
