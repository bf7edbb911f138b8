/*
 * Shows an advert on a click, and makes the purchase from its callback.
 */
#include "game/meta/store/RewardedVideoStoreItem.h"

#include "services/adverts/Adverts.h"

namespace Hexpop
{

void RewardedVideoStoreItem::OnClick()
{
    Adverts::ShowAds([item = Ref(this)] { item->OnPurchase(); }, /*force*/ true, /*skipFakeAds*/ false);
}

}
