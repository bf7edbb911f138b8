#pragma once

#include "game/meta/store/StoreItem.h"
#include "services/purchases/VantraIAPIntegration.h"

namespace Hexpop
{

// An item that is sold for money.
class StoreItemIAP : public StoreItem
{
public:
    // Its entry in the purchase list, whose success then leads to OnPurchase. Null while there is none.
    std::shared_ptr<VantraIAPIntegration::IAP> iap();

    Ref<Transform> EmitBody() override;
    void OnClick() override;

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    std::string iapID;

protected:
    virtual void OnPurchase() = 0;

private:
    std::shared_ptr<VantraIAPIntegration::IAP> _iap;
};

}
