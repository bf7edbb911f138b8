#pragma once

#include "kit/utilities/scene/SceneComponentAssistant.h"
#include "services/Services.h"
#include "services/shell/StoreLinks.h"

namespace Hexpop
{

// The app's tuning that the scene holds: when adverts begin, and when the player is asked for a rating.
class Project final : public SceneComponentAssistant<Project>
{
public:
    // Up to this play count there is no interstitial on a level below `skipAdLevel`.
    int firstSkipAdsPlayCount = 5;
    int skipAdLevel = 3;
    float music_volume_max = 0.5f;
    // The least seconds between interstitials. Read once, at launch.
    float adDelay = 100;
    int MinRateUsPlayCount = 30;
    int NextRateUsPlayCount = 300;
    std::string iosAppID;

    std::string storeAppLink() const { return StoreLinks::WebPage(); }
    std::string internalAppLink() const { return StoreLinks::AppPage(iosAppID); }

    void Describe(Fields& fields) override
    {
        SceneComponentAssistant::Describe(fields);
        fields("firstSkipAdsPlayCount", firstSkipAdsPlayCount);
        fields("skipAdLevel", skipAdLevel);
        fields("music_volume_max", music_volume_max);
        fields("adDelay", adDelay);
        fields("MinRateUsPlayCount", MinRateUsPlayCount);
        fields("NextRateUsPlayCount", NextRateUsPlayCount);
        fields("iosAppID", iosAppID);
    }
};

}
