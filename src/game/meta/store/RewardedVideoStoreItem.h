#pragma once

#include "game/meta/store/StoreItem.h"

namespace Hexpop
{

// An item that is paid for by watching an advert.
class RewardedVideoStoreItem : public StoreItem
{
public:
    void OnClick() override;

protected:
    virtual void OnPurchase() = 0;
};

}
