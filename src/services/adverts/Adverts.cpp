/*
 * Chooses the network for an advert request and spaces the adverts out in time. A request picks
 * among the ready networks, passes the gates for house adverts and interstitials, and starts
 * ShowingAds, which waits for the interface to settle before it calls the network. The network
 * answers through GiveReward and OnCloased, and the latter starts a timed block on interstitials.
 * A separate routine updates the networks and preloads adverts. Requests, callbacks and routines
 * share one Pacing object.
 */
#include "services/adverts/Adverts.h"

#include "engine/platform/Application.h"
#include "kit/runtime/diagnostics/Diagnostics.h"
#include "kit/runtime/routines/DelayedAccess.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/runtime/routines/Waits.h"
#include "kit/ui/pages/UIPanel.h"
#include "kit/utilities/random/RandomPicks.h"
#include "services/IGame.h"
#include "services/adverts/AdIntegration.h"
#include "services/adverts/AdvertsSettings.h"
#include "services/analytics/Analytic.h"
#include "services/shell/Project.h"

#include <map>

namespace Zerith::Adverts
{

namespace
{

// All in seconds.
constexpr float updateInterval = 2;
constexpr float debugInterval = 1;
constexpr float adPreloadDelay = 30;
// After an advert has closed: until a loss of focus pauses the game again, and from then until the next interstitial.
constexpr float skipPauseTime = 0.1f;
constexpr float delayTime = 50;

constexpr float houseIntervalFactor = 2;
const std::string debugCategory = "Ads";

struct Pacing
{
    std::vector<Ref<AdIntegration>> integrations;
    // Until launch both are shut for longer than any launch takes.
    DelayedAccess timeAccess{delayTime, DelayedAccess::AccessMoment::ThisMoment};
    DelayedAccess fakeAdsTimeAccess = timeAccess;
    std::function<void()> reward;
    // On unscaled time.
    std::map<AdType, float> lastAdShow;
    // The network last asked to load each kind. Preload consults it to avoid starting a second
    // load, and ShowingAds forgets it.
    std::map<AdType, Ref<IAdIntegrationPreloadable>> preloading;
    RoutineHandle delay;
    bool isDelayAds = false;
    bool skipPause = false;
};

Pacing& pacing()
{
    return ProcessWide<Pacing>();
}

bool IsPayingNetworkReady(AdType type)
{
    // For an empty list all_of is true, so no ready network at all gives false, just as a list of
    // nothing but house adverts does.
    return !std::ranges::all_of(ReadyIntegrations(type), [](const auto& network) { return network->IsUseless(); });
}

bool IsBeginnerSpared()
{
    const auto project = Hexpop::Project::Instance();
    const IGame& game = Services::game();
    // Both tests must hold. With a play count limit of 3 and a level limit of 5, a player with 3
    // plays at level 4 is spared; reaching level 5 or a fourth play ends that.
    return game.PlayCount() <= project->firstSkipAdsPlayCount && !(game.Level() >= project->skipAdLevel);
}

// The order matters: asking the gate restarts it, even if a later test refuses.
bool IsInterstitialDue()
{
    // With adverts turned off the gate is not even asked, so its timer is left as it was.
    return AdvertsSettings::Current().adsEnabled() && pacing().timeAccess.GetAccess() && !IsDelayAds() &&
           !Services::game().IsTutorialPlaying() && !IsBeginnerSpared();
}

void GiveReward()
{
    // The reward leaves the shared state before it runs, so a second report pays nothing, and a
    // reward that asks for another advert can store a new one.
    if (const auto reward = std::exchange(pacing().reward, nullptr))
        reward();
}

Coroutine IDelay()
{
    // Two periods run one after the other: for a routine started at second 100, skipPause falls at
    // about 100.1 and isDelayAds at about 150.1. Forced and rewarded requests do not consult this
    // block.
    pacing().isDelayAds = true;
    co_yield Wait(skipPauseTime);
    pacing().skipPause = false;
    co_yield Wait(delayTime);
    Log::Info(" Adverts  IDelay Start");
    pacing().isDelayAds = false;
}

// The block counts from the latest advert, so an earlier one must not lift it.
void OnCloased()
{
    if (pacing().delay)
        pacing().delay->Abort();
    pacing().delay = GlobalCoroutine::Run(IDelay());
}

void OnShowPage(const UIManager::Page& page)
{
    if (page.HasTag("ADS"))
        ShowAds(nullptr, false, false);
}

Coroutine ShowingAds(Ref<AdIntegration> integration, AdType type)
{
    while (UIPanel::uiAnimation() > 0)
        co_yield nextFrame;
    // The wait above may have lasted many frames, so readiness is asked again. A request dropped
    // here records no showing and does not reset the timers below.
    if (!integration->IsReady(type))
        co_return;

    Analytic::Event("Ad Show", {Segment("adType", type), Segment("adService", integration->GetName())});
    Pacing& state = pacing();
    state.preloading.erase(type);
    state.lastAdShow[type] = Time::unscaledTime();
    // Both gates restart for whatever kind is shown, so a rewarded or forced advert also puts off
    // the next paced interstitial.
    state.timeAccess.ResetTimer();
    state.fakeAdsTimeAccess.ResetTimer();
    Log::Info(" ShowingAds  IsShowingAds  true  ");

    integration->Show(type, GiveReward, OnCloased);
    // Stays up until IDelay lowers it, shortly after the network has reported the closing.
    state.skipPause = true;
}

void UpdateNetworks()
{
    for (const auto& network : integrations())
        network->OnUpdate();
    for (const AdType type : adTypes)
    {
        // A kind not yet shown gets a last time of 0 from the map, so its first preload waits
        // until the unscaled clock has passed 30. One shown at 100 is preloaded again only after
        // 130.
        if (Time::unscaledTime() - pacing().lastAdShow[type] > adPreloadDelay)
            Preload(type);
    }
}

void LogStates()
{
    for (const auto& network : integrations())
    {
        for (const AdType type : adTypes)
        {
            const std::string state = network->Serves(type) ? network->LogState(type) : "";
            if (!state.empty())
                Diagnostics::Log(fmt::format("{} {}", network->GetName(), ToString(type)), debugCategory, state);
        }
    }
}

Coroutine AdsUpdate()
{
    // The loop yields in its step, so it passes once a frame while the gate decides when there is
    // work to do.
    for (DelayedAccess gate(updateInterval);; co_yield nextFrame)
    {
        if (gate.GetAccess())
            Guarded(UpdateNetworks);
    }
}

Coroutine Debuger()
{
    for (DelayedAccess gate(debugInterval);; co_yield nextFrame)
    {
        if (gate.GetAccess() && Diagnostics::IsConnected())
            LogStates();
    }
}

}

void Initialize()
{
    const float adDelay = Hexpop::Project::Instance()->adDelay;
    pacing().timeAccess = DelayedAccess(adDelay, DelayedAccess::AccessMoment::ThisMoment);
    // The house gate waits twice as long: an adDelay of 60 gives 60 seconds for interstitials and
    // 120 for house adverts.
    pacing().fakeAdsTimeAccess = DelayedAccess(adDelay * houseIntervalFactor, DelayedAccess::AccessMoment::ThisMoment);

    UIManager::onShowPage().Add(OnShowPage);
    Diagnostics::AddDelegate("Show Regular Ads", [] { ShowAds(nullptr, true, false); });
    Diagnostics::AddDelegate("Show Rewarded Ads", [] { ShowAds([] { Log::Info("REWARD!"); }, true, false); });

    GlobalCoroutine::Run(AdsUpdate());
    if (Application::isDebugBuild())
        GlobalCoroutine::Run(Debuger());
}

void ShowAds(std::function<void()> reward, bool force, bool skipFakeAds)
{
    // In the editor no network is involved: a reward is granted at once, and a request without one
    // does nothing.
    if (Application::isEditor)
    {
        if (reward)
            reward();
        return;
    }

    const AdType type = reward ? AdType::Rewarded : AdType::Regular;
    // Only the top priority takes part in the draw: with ready networks at 5, 5 and 3, one of the
    // first two is picked at random.
    const auto pick =
        GetRandom(GetAllMax(ReadyIntegrations(type), [](const auto& network) { return network->priority; }));
    if (!pick)
        return;
    // This gate holds for forced and rewarded requests too, but is asked only when the pick is a
    // house advert.
    if (pick->IsUseless() && (skipFakeAds || !pacing().fakeAdsTimeAccess.GetAccess()))
        return;
    if (type == AdType::Regular && !force && !IsInterstitialDue())
        return;

    // GiveReward takes the reward from here, so it must be stored before the routine starts. An
    // interstitial stores an empty one.
    pacing().reward = std::move(reward);
    ShowAds(pick, type);
}

void ShowAds(const Ref<AdIntegration>& integration, AdType type)
{
    Diagnostics::Log("Ad Request", debugCategory, fmt::format("{}: {}", integration->GetName(), ToString(type)));
    GlobalCoroutine::Run(ShowingAds(integration, type));
}

std::vector<Ref<AdIntegration>>& integrations()
{
    return pacing().integrations;
}

std::vector<Ref<AdIntegration>> Integrations(AdType type)
{
    return Where(integrations(), [type](const auto& network) { return network->Serves(type); });
}

std::vector<Ref<AdIntegration>> ReadyIntegrations(AdType type)
{
    return Where(Integrations(type), [type](const auto& network) { return network->IsReady(type); });
}

int CountOfReadyAds(AdType type)
{
    // The editor's 1 agrees with ShowAds, which there grants the reward without any network.
    return Application::isEditor ? 1 : static_cast<int>(ReadyIntegrations(type).size());
}

void Preload(AdType type)
{
    if (IsPayingNetworkReady(type))
        return;

    Ref<IAdIntegrationPreloadable>& loader = pacing().preloading[type];
    // A loader can be ready here although the test above failed, for instance when it is inactive
    // or a house advert. It has done its work, so it is forgotten and no other load starts in this
    // call.
    if (loader && loader->IsReady(type))
    {
        loader = nullptr;
        return;
    }
    // A loader that is neither ready nor loading, as after a failed load, falls through, and a new
    // one is drawn.
    if (loader && loader->IsLoading(type))
        return;

    // Drawn from all registered networks, not just those that serve the kind, so IsReadyToPreload
    // alone decides who is eligible.
    const auto pick = GetRandom(Where(CastIfPossible<IAdIntegrationPreloadable>(integrations()),
                                      [type](const auto& network) { return network->IsReadyToPreload(type); }));
    if (!pick)
        return;
    loader = pick;
    pick->Preload(type);
}

bool IsDelayAds()
{
    return pacing().isDelayAds;
}

bool SkipPause()
{
    return pacing().skipPause;
}

}
