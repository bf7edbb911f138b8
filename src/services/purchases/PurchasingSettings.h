#pragma once

#include "kit/serialization/SettingsModule.h"

#include <vector>

namespace Zerith
{

// The transactions that have been granted.
class PurchasingSettings : public SettingsModule
{
public:
    // The module of the player's settings. Fetch it at each use.
    static PurchasingSettings& Current();

    // Records the transaction; false when it is known already.
    bool OwnPurchase(const std::string& transactionId);
    bool HasPurchase(const std::string& transactionId) const;

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

private:
    std::vector<std::string> purchases;
};

}
