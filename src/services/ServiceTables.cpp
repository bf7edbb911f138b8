/*
 * Builds the lists through which this folder's types and localisation keys are offered for
 * registration. Components names scene components by C++ type alone, Serializables pairs types
 * with written names, and KeyProviders hands over functions. Each call builds its result afresh
 * and keeps nothing, so the caller owns what it gets. A type without a row is not offered by these
 * functions, even if its header is included.
 */
#include "services/ServiceTables.h"

#include "services/adverts/AdMobIntegration.h"
#include "services/adverts/FakeAdsIntegration.h"
#include "services/adverts/FakeAdsPanel.h"
#include "services/adverts/MyAdReward.h"
#include "services/adverts/VantraAdsIntegration.h"
#include "services/analytics/DebugAnalyticsIntegration.h"
#include "services/analytics/FireAnalyticIntegration.h"
#include "services/analytics/FlurryIntegration.h"
#include "services/backends/Offline.h"
#include "services/backends/SystemSheet.h"
#include "services/games/GamesButtons.h"
#include "services/games/GoogleAchievement.h"
#include "services/games/MyGoogleManager.h"
#include "services/games/RankingSystem.h"
#include "services/layout/MyGrid.h"
#include "services/layout/MyInstanciateTemplate.h"
#include "services/promotion/InhouseAdRoot.h"
#include "services/promotion/MyInhouseAppBtn.h"
#include "services/promotion/VideoPlayer.h"
#include "services/purchases/MyAdsRemove.h"
#include "services/purchases/PurchasingSettings.h"
#include "services/sharing/MyGoogleNativeSharing.h"
#include "services/shell/AndroidBackBtn.h"
#include "services/shell/GameQuitBtn.h"
#include "services/shell/MyCoinCountLbl.h"
#include "services/shell/OnFocuseLosePauseActivate.h"
#include "services/shell/PrivacyOpenButton.h"
#include "services/shell/Project.h"
#include "services/shell/RateUsPage.h"
#include "services/shell/RequiresService.h"
#include "services/shell/SavingTrouble.h"

namespace Zerith::Services
{

using namespace Hexpop;

// A new component of this folder needs its header above and a row here. Abstract bases such as
// ButtonAction and RefreshedComponent have no row, as only their concrete subclasses can be made.
ComponentTable Components()
{
    return {
        ComponentType::Of<FakeAdsPanel>(),
        ComponentType::Of<MyAdReward>(),
        ComponentType::Of<MyAdsRemove>(),
        ComponentType::Of<SystemSheet>(),
        ComponentType::Of<GoogleAchievement>(),
        ComponentType::Of<MyGoogleManager>(),
        ComponentType::Of<MyGoogleSignInOutBtn>(),
        ComponentType::Of<RankingSystem>(),
        ComponentType::Of<ShowAchievementBtn>(),
        ComponentType::Of<ShowLeaderboardBtn>(),
        ComponentType::Of<MyGoogleNativeSharing>(),
        ComponentType::Of<InhouseAdRoot>(),
        ComponentType::Of<MyInhouseAdManager>(),
        ComponentType::Of<MyInhouseAppBtn>(),
        ComponentType::Of<VideoPlayer>(),
        ComponentType::Of<AndroidBackBtn>(),
        ComponentType::Of<GameQuitBtn>(),
        ComponentType::Of<MyCoinCountLbl>(),
        ComponentType::Of<OnFocuseLosePauseActivate>(),
        ComponentType::Of<PrivacyOpenButton>(),
        ComponentType::Of<Project>(),
        ComponentType::Of<RateUsPage>(),
        ComponentType::Of<RequiresService>(),
        ComponentType::Of<MyGrid>(),
        ComponentType::Of<MyInstanciateTemplate>(),
    };
}

// The names are literals and do not follow the C++ types: renaming a class leaves its name here
// unchanged, and changing a literal changes the name the type is registered under. A nested type
// is joined to its outer one with '+', as in "Zerith.Services.VantraIAPIntegration+IAP", and
// FireAnalyticIntegration stands without a namespace.
SerializableTable Serializables()
{
    using Recorder = DebugAnalyticsIntegration;
    // AOEvent is the one row that passes a second, shorter name beside the full one.
    return {
        SerializableType::Of<AdMobIntegration>("Zerith.Advertising.AdMobIntegration"),
        SerializableType::Of<FakeAdsIntegration>("Zerith.Advertising.FakeAdsIntegration"),
        SerializableType::Of<VantraAdsIntegration>("Zerith.Advertising.VantraAdsIntegration"),
        SerializableType::Of<AdvertsSettings>("Zerith.Advertising.AdvertsSettings"),
        SerializableType::Of<Recorder>("Zerith.Analytics.DebugAnalyticsIntegration"),
        SerializableType::Of<Recorder::AOEvents>("Zerith.Analytics.DebugAnalyticsIntegration+AOEvents"),
        SerializableType::Of<Recorder::AOEvent>("Zerith.Analytics.DebugAnalyticsIntegration+AOEvent", "AOEvent"),
        SerializableType::Of<FlurryIntegration>("Zerith.Analytics.FlurryIntegration"),
        SerializableType::Of<FireAnalyticIntegration>("FireAnalyticIntegration"),
        SerializableType::Of<VantraIAPIntegration>("Zerith.Services.VantraIAPIntegration"),
        SerializableType::Of<VantraIAPIntegration::IAP>("Zerith.Services.VantraIAPIntegration+IAP"),
        SerializableType::Of<PurchasingSettings>("Zerith.Services.PurchasingSettings"),
    };
}

// The functions are listed, not called, so no key is gathered until the caller runs them. A
// further source of keys needs a function of the same type and an entry here.
std::vector<LocalizationKeysProvider> KeyProviders()
{
    return {FakeAdsIntegration::GetKeys, Offline::GetKeys, SavingTrouble::GetKeys};
}

}
