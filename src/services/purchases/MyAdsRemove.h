#pragma once

#include "engine/ui/controls/Button.h"
#include "services/RefreshedComponent.h"
#include "services/adverts/AdvertsSettings.h"
#include "services/purchases/AdRemoval.h"

namespace Hexpop
{

// The offer to remove adverts, shown for as long as there are any.
class MyAdsRemove final : public RefreshedComponent
{
public:
    // A child, never the component's own object.
    Ref<SceneObject> root;
    Ref<Button> purchaseBtn;

    void DisableADs() { AdRemoval::Purchase(); }
    void Refresh() override { root->SetActive(AdvertsSettings::Current().adsEnabled()); }

    void Describe(Fields& fields) override
    {
        RefreshedComponent::Describe(fields);
        fields("root", root);
        fields("purchaseBtn", purchaseBtn);
    }

private:
    void Awake() override { purchaseBtn->onClick.Add(this, &MyAdsRemove::DisableADs); }
};

}
