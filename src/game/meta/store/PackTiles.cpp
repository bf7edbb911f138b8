/*
 * Refreshes what two kinds of tile add to the basic one: a price, or a choice between button and
 * indicator.
 */
#include "game/meta/store/PackTiles.h"

#include "engine/text/Label.h"
#include "game/meta/store/StoreItemIAP.h"
#include "kit/ui/behaviours/ButtonBinder.h"
#include "services/adverts/Adverts.h"

namespace Hexpop
{

void StoreItemIAPUI::Refresh()
{
    StoreItemUI::Refresh();
    const auto item = storeItem.As<StoreItemIAP>();
    // A tile without an item of this type keeps its price label as it is.
    if (!item)
        return;

    const auto entry = item->iap();
    // Dots stand in for the price until the item has its purchase entry.
    price->SetText(entry ? entry->Price() : "...");
}

void StoreItemIAPUI::Describe(Fields& fields)
{
    StoreItemUI::Describe(fields);
    fields("price", price);
}

void RewardedVideoStoreItemUI::Refresh()
{
    StoreItemUI::Refresh();
    const bool ready = Adverts::CountOfReadyAds(AdType::Rewarded) > 0;
    // Exactly one of the two is switched on at each refresh.
    purchaseButton->SetActive(ready);
    unavailableIndicator->SetActive(!ready);
}

void RewardedVideoStoreItemUI::Describe(Fields& fields)
{
    StoreItemUI::Describe(fields);
    fields("unavailableIndicator", unavailableIndicator);
}

}
