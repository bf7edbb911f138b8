/*
 * Requests a rewarded advert on a click, pays the coins once the reward is reported, and swaps
 * button and indicator by whether an advert is ready.
 */
#include "services/adverts/MyAdReward.h"

#include "services/IGame.h"
#include "services/adverts/Adverts.h"
#include "services/analytics/Analytic.h"

namespace Hexpop
{

void MyAdReward::OnClick()
{
    Adverts::ShowAds([self = Share(this)] { self->OnSuccess(); }, true, false);
}

void MyAdReward::Refresh()
{
    const bool ready = Adverts::CountOfReadyAds(AdType::Rewarded) > 0;
    showAdsBtn->object().SetActive(ready);
    unavailableIndicator->SetActive(!ready);
}

void MyAdReward::Describe(Fields& fields)
{
    RefreshedComponent::Describe(fields);
    fields("showAdsBtn", showAdsBtn);
    fields("unavailableIndicator", unavailableIndicator);
    fields("rewardCount", rewardCount);
}

void MyAdReward::OnSuccess() const
{
    IGame& game = Services::game();
    // Added before the event, so the reported balance includes them: 100 coins and a reward of 50
    // report 150.
    game.AddCoins(rewardCount);
    Analytic::Event("MyAdReward", {Segment("packSize", rewardCount), Segment("balance", game.Coins())});
    RefreshUI();
}

}
