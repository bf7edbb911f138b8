/*
 * Puts a coin reward on top of a payment base; the concrete packs only choose the base and the
 * event name.
 */
#pragma once

#include "game/meta/store/RewardedVideoStoreItem.h"
#include "game/meta/store/StoreItemIAP.h"

namespace Hexpop
{

// Gives `count` coins. `Item` says how they are paid for.
template <class Item>
class CoinPackOf : public Item
{
public:
    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    int count = 5;

protected:
    // `eventName` is what analytics is told of a purchase.
    explicit CoinPackOf(std::string eventName) : eventName(std::move(eventName)) {}

    // Called by the payment base: from the purchase entry's onSuccess for StoreItemIAP, from the
    // advert's callback for RewardedVideoStoreItem.
    void OnPurchase() override;

private:
    std::string eventName;
};

// Keeps other units from instantiating these two themselves.
extern template class CoinPackOf<StoreItemIAP>;
extern template class CoinPackOf<RewardedVideoStoreItem>;

class CoinsPack : public CoinPackOf<StoreItemIAP>
{
public:
    CoinsPack() : CoinPackOf("Coins Pack Purchase") {}
};

// Pays out as CoinsPack does; only the event name differs.
class SubscriptionPack : public CoinPackOf<StoreItemIAP>
{
public:
    SubscriptionPack() : CoinPackOf("SubscriptionPack Purchase") {}
};

class CoinsPackAD : public CoinPackOf<RewardedVideoStoreItem>
{
public:
    CoinsPackAD() : CoinPackOf("Coins Pack AD") {}
};

}
