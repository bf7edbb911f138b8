/*
 * Ties a store item to its purchase entry, which iap() looks up when first needed and then keeps.
 */
#include "game/meta/store/StoreItemIAP.h"

#include "kit/serialization/Serializator.h"

namespace Hexpop
{

std::shared_ptr<VantraIAPIntegration::IAP> StoreItemIAP::iap()
{
    if (_iap)
        return _iap;

    const auto purchasing = VantraIAPIntegration::Find();
    // A null result is not final: the next call looks again.
    _iap = purchasing ? purchasing->GetIAP(iapID) : nullptr;
    // Assigning replaces the handler that the entry had, so the item's OnPurchase is what a
    // success leads to.
    if (_iap)
        _iap->onSuccess = [item = Ref(this)] { item->OnPurchase(); };
    return _iap;
}

Ref<Transform> StoreItemIAP::EmitBody()
{
    // A purchase that an earlier run left unfinished is delivered without anybody having looked at the tile.
    iap();
    return StoreItem::EmitBody();
}

void StoreItemIAP::OnClick()
{
    if (const auto purchasing = VantraIAPIntegration::Find())
        purchasing->Purchase(iap());
}

void StoreItemIAP::Serialize(Writer& writer) const
{
    StoreItem::Serialize(writer);
    writer.Write("iapID", iapID);
}

void StoreItemIAP::Deserialize(const Reader& reader)
{
    StoreItem::Deserialize(reader);
    reader.Read("iapID", iapID);
}

}
