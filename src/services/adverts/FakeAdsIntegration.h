#pragma once

#include "engine/core/Coroutine.h"
#include "services/adverts/AdIntegration.h"

#include <vector>

namespace Zerith
{

class FakeAdsPanel;

// The house advert: in place of a video it offers the purchase that removes adverts. It never gives a reward.
class FakeAdsIntegration final : public AdIntegration, public IAdIntegrtaionUseless
{
public:
    static constexpr const char* messageKey = "FakeAds/message";
    static constexpr const char* actionKey = "FakeAds/action";

    static std::vector<std::string> GetKeys() { return {messageKey, actionKey}; }

    std::string GetName() const override { return "FakeAds"; }

    // Not before the player has started a game from the menu, nor without its panel or its offer.
    bool IsReady(AdType type) const override;
    void Show(AdType type, std::function<void()> onComplete, std::function<void()> onClosed) override;
    std::string GetZoneID(AdType) const override { return {}; }
    std::string GetAppID() const override { return {}; }

private:
    Coroutine Showing(Ref<FakeAdsPanel> panel);
    Coroutine Offering(Ref<FakeAdsPanel> panel);

    std::function<void()> OnClosed;
    bool isShowing = false;
    bool isFinished = false;
};

}
