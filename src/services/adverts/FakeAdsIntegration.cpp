/*
 * Runs the house advert as two nested routines. Show keeps the closing callback and starts
 * Showing, which marks the advert as up, waits for Offering, then reports the closing and hides
 * the panel. Offering fills the panel, counts down and waits until a button sets isFinished.
 */
#include "services/adverts/FakeAdsIntegration.h"

#include "engine/core/Time.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/ui/localization/Localization.h"
#include "kit/ui/localization/MyGameAssistant.h"
#include "kit/ui/pages/UIManager.h"
#include "kit/utilities/scene/ObjectTag.h"
#include "kit/utilities/text/Strings.h"
#include "services/IGame.h"
#include "services/adverts/FakeAdsPanel.h"
#include "services/purchases/AdRemoval.h"

#include <cmath>

namespace Zerith
{

namespace
{

constexpr float countdownSeconds = 7;

Ref<FakeAdsPanel> FindPanel()
{
    return ObjectTag::Get<FakeAdsPanel>("FakeAds");
}

void ShowCountdown(const FakeAdsPanel& panel, float remaining)
{
    // Rounding up keeps a number on screen until time is out: 6.2 reads 7 and 0.3 reads 1, while 0
    // leaves the text empty. The bar is the share left, so 3.5 of 7 seconds fills half.
    WriteText(*panel.timer, remaining > 0 ? ToText(static_cast<int>(std::ceil(remaining))) : "");
    panel.progress->fillAmount = remaining / countdownSeconds;
}

}

bool FakeAdsIntegration::IsReady(AdType type) const
{
    // Offering uses the panel and the offer without testing them, so both must exist before an
    // advert counts as ready.
    return Serves(type) && !isShowing && Services::game().StartCount() > 0 && FindPanel() && AdRemoval::Offer();
}

void FakeAdsIntegration::Show(AdType type, std::function<void()>, std::function<void()> onClosed)
{
    // While an advert is up IsReady is false, which keeps a second request from replacing its
    // closing callback.
    if (!IsReady(type))
        return;
    OnClosed = std::move(onClosed);
    GlobalCoroutine::Run(Showing(FindPanel()));
}

// Whatever can fail is in the nested routine, so that the advert is always reported closed.
Coroutine FakeAdsIntegration::Showing(Ref<FakeAdsPanel> panel)
{
    isShowing = true;
    co_yield Offering(panel);
    // Lowered before the callback, so the caller does not find the advert still marked as showing.
    isShowing = false;
    if (const auto closed = std::exchange(OnClosed, nullptr))
        closed();
    panel->SetVisible(false);
}

Coroutine FakeAdsIntegration::Offering(Ref<FakeAdsPanel> panel)
{
    WriteText(*panel->message, FormatReplace(Localization::Get(messageKey), "price", AdRemoval::Offer()->Price()));
    WriteText(*panel->actionLabel, Localization::Get(actionKey));
    ShowCountdown(*panel, countdownSeconds);

    isFinished = false;
    // Handlers of an earlier showing are removed. The close button gets its own only after the
    // countdown, so until then a click on it does nothing.
    panel->close->onClick.Clear();
    panel->action->onClick.Clear();
    panel->action->onClick.Add(this, [this] {
        AdRemoval::Purchase();
        isFinished = true;
    });

    // The caller may be about to change the page, which a moving panel would prevent.
    co_yield nextFrame;
    panel->SetVisible(true);
    panel->object().SetSiblingIndex(std::numeric_limits<int>::max());
    co_yield UIManager::WaitAnimation();

    for (float remaining = countdownSeconds; remaining > 0 && !isFinished; remaining -= Time::deltaTime())
    {
        ShowCountdown(*panel, remaining);
        co_yield nextFrame;
    }
    ShowCountdown(*panel, 0);
    panel->close->onClick.Add(this, [this] { isFinished = true; });

    // The buy button sets isFinished as soon as Purchase returns, so the panel also waits for the
    // game to finish processing.
    while (Services::game().IsProcessing() || !isFinished)
        co_yield nextFrame;
}

}
