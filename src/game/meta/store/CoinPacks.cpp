/*
 * Saves a pack's coin count beside the fields of its payment base, and credits the coins on a
 * purchase.
 */
#include "game/meta/store/CoinPacks.h"

#include "game/meta/profile/UserProfile.h"
#include "kit/serialization/Serializator.h"
#include "kit/ui/UIRefresh.h"
#include "services/analytics/Analytic.h"

namespace Hexpop
{

template <class Item>
void CoinPackOf<Item>::Serialize(Writer& writer) const
{
    Item::Serialize(writer);
    writer.Write("count", count);
}

template <class Item>
void CoinPackOf<Item>::Deserialize(const Reader& reader)
{
    Item::Deserialize(reader);
    reader.Read("count", count);
}

template <class Item>
void CoinPackOf<Item>::OnPurchase()
{
    UserProfile& profile = UserProfile::Current();
    // The coins go in first, so the reported balance includes them: 10 coins and a pack of 5
    // report 15.
    profile.AddCoins(count);
    Analytic::Event(eventName, {Segment::New("storeItemID", this->ID), Segment::New("packSize", count),
                                Segment::New("balance", profile.Coins())});
    RefreshUI();
}

// The template's bodies are visible only here, so another payment base needs its own line.
template class CoinPackOf<StoreItemIAP>;
template class CoinPackOf<RewardedVideoStoreItem>;

}
