#pragma once

#include "services/adverts/AdIntegration.h"

namespace Zerith
{

// Holds the zones of a second network. No SDK is built in, so it is never ready.
class VantraAdsIntegration final : public AdIntegration
{
public:
    static constexpr const char* defaultZoneId = "video";

    std::string regularZoneId = defaultZoneId;
    std::string rewardedZoneId = "rewardedVideo";

    std::string GetName() const override { return "VantraAds"; }

    bool IsReady(AdType) const override { return false; }
    std::string LogState(AdType) const override { return {}; }
    void Show(AdType, std::function<void()>, std::function<void()>) override {}
    std::string GetZoneID(AdType type) const override;
    std::string GetAppID() const override { return {}; }

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;
};

}
