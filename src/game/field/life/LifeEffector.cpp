/*
 * Runs the second chance as a chain of coroutines. UseLife ends the effector, then grants at once
 * if adverts are off, or else waits for Offering and grants only after a reward. Offering, the
 * buttons and the advert communicate through the flags of one shared Offer, which the loops poll
 * each frame.
 */
#include "game/field/life/LifeEffector.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/field/Tokens.h"
#include "game/field/gun/BubbleGun.h"
#include "game/field/life/Life.h"
#include "game/level/session/LevelRule.h"
#include "game/level/session/LevelSpace.h"
#include "game/level/session/SessionUI.h"
#include "game/meta/Inventory.h"
#include "game/meta/upgrades/Upgrades.h"
#include "kit/ui/behaviours/ButtonBinder.h"
#include "kit/ui/pages/UIManager.h"
#include "kit/utilities/scene/ObjectTag.h"
#include "services/adverts/Adverts.h"
#include "services/adverts/AdvertsSettings.h"

namespace Hexpop
{

namespace
{

constexpr float offerSeconds = 10;
constexpr const char* timerTag = "LifeTimer";

void Bind(std::string_view buttonID, std::function<void()> onClick)
{
    if (const auto button = Behaviour::GetByID<ButtonBinder>(buttonID))
    {
        // A handler left from an earlier offer would still run and write to that offer's flags.
        button->onClick.Clear();
        button->onClick.Add(std::move(onClick));
    }
}

Vector2 PlaceOf(const Ref<Transform>& place, Vector2 fallback)
{
    return place ? place->position() : fallback;
}

}

// The buttons and the advert share it, and may outlast the play session.
struct LifeEffector::Offer
{
    bool landed = false;
    bool requested = false;
    bool rewarded = false;
    bool declined = false;
};

Coroutine LifeEffector::UseLife()
{
    const auto indicator = ObjectTag::Get<Transform>(indicatorTag);
    // The place is copied before Kill. The gun must exist even when the indicator does, because
    // the fallback argument is evaluated either way.
    const Vector2 from = PlaceOf(indicator, context->Get<BubbleGun>()->position());
    Kill();
    if (!AdvertsSettings::Current().adsEnabled())
    {
        co_yield Granting(from);
        co_return;
    }

    const auto offer = std::make_shared<Offer>();
    co_yield Offering(offer, indicator ? std::optional(from) : std::nullopt);
    // Without a reward nothing is granted, and this coroutine leaves the page as it is.
    if (!offer->rewarded)
        co_return;

    co_yield UIManager::WaitAnimation();
    UIManager::Instance()->ShowPreviousPage();
    co_yield UIManager::WaitAnimation();
    co_yield Granting(PlaceOf(ObjectTag::Get<Transform>(timerTag), from));
}

bool LifeEffector::CanExpire() const
{
    const auto inventory = context->Get<Inventory>();
    // With an empty stock this is false, so the second chance is not lost just when it is needed.
    return inventory && inventory->GetCount() > 0;
}

Coroutine LifeEffector::Offering(std::shared_ptr<Offer> offer, std::optional<Vector2> indicator)
{
    Bind("LifeCancel", [offer] { offer->declined = true; });
    Bind("ContinueAd", [offer] {
        // One offer makes at most one request. If no advert is ready the press changes nothing,
        // the countdown goes on, and a later press can still succeed.
        if (offer->requested || offer->declined || Adverts::CountOfReadyAds(AdType::Rewarded) == 0)
            return;
        offer->requested = true;
        Adverts::ShowAds([offer] { offer->rewarded = true; }, false, false);
    });

    const auto timer = ObjectTag::Get<Image>(timerTag);
    if (timer)
        timer->fillAmount = 1;
    // The token flies only from the indicator to the countdown; without either the page comes at once.
    const auto land = [offer] { offer->landed = true; };
    if (timer && indicator)
        Launch(*space, {.from = *indicator, .target = ObjectTag::Get<Transform>(timerTag), .onReach = land});
    else
        land();
    // The token flies on through a pause, and the offer must not run out on a player who is away.
    while (!offer->landed || !UIManager::Instance()->IsCurrentPage(SessionUI::fieldPage))
        co_yield nextFrame;
    co_yield space.As<LevelSpace>()->OpenPage("Life");

    // A request or a refusal ends the countdown early. The image shows the share of time left, so
    // 5 seconds of 10 fill half of it.
    for (float left = offerSeconds; left > 0 && !offer->requested && !offer->declined; left -= Time::deltaTime())
    {
        if (timer)
            timer->fillAmount = left / offerSeconds;
        co_yield nextFrame;
    }
    // Once an advert is requested the time limit no longer counts: the wait ends with the reward
    // or the cancel button.
    while (offer->requested && !offer->rewarded && !offer->declined)
        co_yield nextFrame;
    // The page takes a moment to go, and a late press must not start an advert that can give nothing.
    offer->declined = true;
}

Coroutine LifeEffector::Granting(Vector2 from)
{
    const auto rule = context->Get<LevelRule>();
    // The loss is cleared before the gift starts, and the gun gets its original bullet back only
    // after the gift logic has finished.
    rule->bubbleLost = false;
    if (const auto life = BubbleLevelContent::GetItem<Life>())
        life->UseForStatistics(context);
    co_yield rule->GiftBubblesLogic(Upgrades::LifeExtraBubblesCount(), from);
    const auto gun = context->Get<BubbleGun>();
    gun->SetBullet(gun->originalBullet());
}

}
