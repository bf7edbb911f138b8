#pragma once

#include "services/adverts/AdIntegration.h"

#include <map>

namespace Zerith
{

// The network behind IAdService. It keeps one advert of each kind loaded.
class AdMobIntegration final : public AdIntegration
{
public:
    std::string AppID_Android;
    std::string Regular_Android;
    std::string Rewarded_Android;
    std::string AppID_iOS;
    std::string Regular_iOS;
    std::string Rewarded_iOS;

    void Initialize() override;
    std::string GetName() const override { return "AdMob"; }

    void OnUpdate() override;
    bool IsReady(AdType type) const override;
    void Show(AdType type, std::function<void()> onComplete, std::function<void()> onClosed) override;
    std::string GetZoneID(AdType type) const override;
    std::string GetAppID() const override;

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

private:
    class Ad;

    // A slot for each kind of the mask, empty until the first update.
    std::map<AdType, std::shared_ptr<Ad>> ads;
    bool isInialized = false;
};

}
