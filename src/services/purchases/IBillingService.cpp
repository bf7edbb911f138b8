/*
 * Turns the store's failure reasons into names by using the enum value as an index.
 */
#include "services/purchases/IBillingService.h"

#include <array>

namespace Zerith
{

std::string ToString(PurchaseFailureReason reason)
{
    // Must keep the enum's order: UserCancelled is 4 and gives names[4]. A value beyond the table
    // makes at() throw.
    static constexpr std::array names{
        "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
        "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
    return names.at(static_cast<std::size_t>(reason));
}

std::string ToString(InitializationFailureReason reason)
{
    static constexpr std::array names{"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};
    return names.at(static_cast<std::size_t>(reason));
}

}
