/*
 * Keeps the identifiers of granted transactions in a module of the game settings, so that a
 * purchase delivered twice can be recognised.
 */
#include "services/purchases/PurchasingSettings.h"

#include "kit/serialization/GameSettings.h"
#include "kit/serialization/Serializator.h"

namespace Zerith
{

PurchasingSettings& PurchasingSettings::Current()
{
    return *GameSettings::Load().GetModule<PurchasingSettings>();
}

bool PurchasingSettings::OwnPurchase(const std::string& transactionId)
{
    if (HasPurchase(transactionId))
        return false;
    purchases.push_back(transactionId);
    // StoreListener does not rely on this mark alone: it calls Save itself before it confirms the
    // purchase.
    SetDirty();
    return true;
}

bool PurchasingSettings::HasPurchase(const std::string& transactionId) const
{
    return Contains(purchases, transactionId);
}

void PurchasingSettings::Serialize(Writer& writer) const
{
    writer.Write("purchases", purchases);
}

void PurchasingSettings::Deserialize(const Reader& reader)
{
    reader.Read("purchases", purchases);
}

}
