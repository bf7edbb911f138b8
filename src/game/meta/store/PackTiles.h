#pragma once

#include "game/meta/store/StoreItemUI.h"

namespace Hexpop
{

class StoreItemIAPUI : public StoreItemUI
{
public:
    void Refresh() override;
    void Describe(Fields& fields) override;

    Ref<Label> price;
};

class StoreItemSubscriptionUI : public StoreItemIAPUI
{
};

// Its button gives way to an indicator while no advert is ready.
class RewardedVideoStoreItemUI : public StoreItemUI
{
public:
    void Refresh() override;
    void Describe(Fields& fields) override;

    Ref<SceneObject> unavailableIndicator;
};

}
