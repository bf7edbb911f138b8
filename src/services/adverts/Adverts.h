#pragma once

#include "services/Services.h"
#include "services/adverts/AdType.h"

#include <functional>
#include <vector>

namespace Zerith
{

class AdIntegration;

// Decides whether an advert is shown, and by which network. Main thread only.
namespace Adverts
{

// A launch method.
void Initialize();

// With a reward it asks for a rewarded advert, without one for an interstitial, which is paced unless forced.
// Nothing is reported when no advert is shown. The reward is given at most once.
void ShowAds(std::function<void()> reward, bool force, bool skipFakeAds);
// Goes round the pacing and the choice of a network.
void ShowAds(const Ref<AdIntegration>& integration, AdType type);

// In the order of registration, active or not.
std::vector<Ref<AdIntegration>>& integrations();
// The active networks that serve the kind.
std::vector<Ref<AdIntegration>> Integrations(AdType type);
std::vector<Ref<AdIntegration>> ReadyIntegrations(AdType type);
int CountOfReadyAds(AdType type);

// Has a network that loads on demand load one, unless a paying network is ready or one is already at it.
void Preload(AdType type);

// Whether an advert closed so recently that interstitials are refused.
bool IsDelayAds();
// Whether an advert is on screen, so that a loss of focus is its doing.
bool SkipPause();

}

}
