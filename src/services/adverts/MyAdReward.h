#pragma once

#include "engine/ui/controls/Button.h"
#include "services/RefreshedComponent.h"

namespace Hexpop
{

// A button that gives coins for watching an advert. What it shows and hides are children, never its own object.
class MyAdReward final : public RefreshedComponent
{
public:
    Ref<Button> showAdsBtn;
    Ref<SceneObject> unavailableIndicator;
    int rewardCount = 50;

    void OnClick();
    void Refresh() override;
    void Describe(Fields& fields) override;

private:
    void Start() override { showAdsBtn->onClick.Add(this, &MyAdReward::OnClick); }
    void OnSuccess() const;
};

}
