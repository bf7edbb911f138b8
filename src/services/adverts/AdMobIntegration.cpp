/*
 * Keeps one advert for each kind in the mask and takes it through loading, showing and closing by
 * way of the advert service. OnUpdate fills empty slots and replaces completed adverts, so a
 * failed load is tried again at the next update and a closed advert is followed by a new one. Show
 * hands its callbacks to the advert in the slot, and the service's answer comes back through
 * Close. Initialize must run before the updates, since it creates the slots they go round.
 */
#include "services/adverts/AdMobIntegration.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "kit/serialization/Serializator.h"
#include "kit/ui/UIRefresh.h"
#include "kit/utilities/collections/Dictionary.h"
#include "services/adverts/IAdService.h"

namespace Zerith
{

// One advert, from its loading to its closing.
class AdMobIntegration::Ad final : public Object
{
public:
    Ad(AdType adType, const AdMobIntegration& integration) : adType(adType), unit(integration.GetZoneID(adType))
    {
        // Refuses None and combinations: Regular | Rewarded is 3, a valid mask but not one advert.
        // GetZoneID answers such a kind with an empty text, so nothing has stopped it before this
        // point.
        if (adType != AdType::Regular && adType != AdType::Rewarded)
            throw std::invalid_argument("Unknown Ad Type");
    }

    // Closed, or failed to load.
    bool IsComplete() const { return isComplete; }
    bool IsLoaded() const { return loaded && !isComplete; }

    void Load()
    {
        // The callback holds a share of the advert, which keeps it alive until the service has
        // answered.
        Services::ads().Load(Request(), [self = Share(this)](bool success) {
            self->loaded = success;
            self->isComplete = !success;
            if (success)
                self->AnnounceReadiness();
        });
    }

    // A second request for an advert that is already up joins the first, so it is neither shown nor paid twice.
    void Show(std::function<void()> reward, std::function<void()> closed)
    {
        // Both callbacks are replaced even when the advert is already up, so the latest caller's
        // are the ones run at closing.
        getReward = adType == AdType::Rewarded ? std::move(reward) : nullptr;
        OnClosed = std::move(closed);
        if (!std::exchange(isShown, true))
            Services::ads().Show(Request(), [self = Share(this)](bool rewarded) { self->Close(rewarded); });
    }

private:
    AdRequest Request() const { return {adType, unit}; }

    void Close(bool rewarded)
    {
        // Set before the callbacks run, so that one which asks for readiness no longer counts this
        // advert.
        isComplete = true;
        // Taking the callback out of the member first means that a repeated report finds nothing
        // left to pay.
        if (const auto reward = std::exchange(getReward, nullptr); reward && rewarded)
            Guarded(reward);
        if (const auto closed = std::exchange(OnClosed, nullptr))
            closed();
        AnnounceReadiness();
    }

    // Buttons that offer a reward are shown only while an advert is ready.
    void AnnounceReadiness() const
    {
        if (adType == AdType::Rewarded)
            RefreshUI();
    }

    AdType adType;
    std::string unit;
    std::function<void()> getReward;
    std::function<void()> OnClosed;
    bool loaded = false;
    bool isShown = false;
    bool isComplete = false;
};

void AdMobIntegration::Initialize()
{
    AdIntegration::Initialize();
    if (typeMask == AdType::None)
        return;

    // Slots are made without waiting for this answer. Until it comes IsReady stays false, even for
    // an advert that has loaded.
    Services::ads().Initialize([self = Ref(this)] { self->isInialized = true; });
    for (const AdType type : adTypes)
    {
        if (HasFlag(typeMask, type))
            ads[type] = nullptr;
    }
}

void AdMobIntegration::OnUpdate()
{
    for (auto& [type, ad] : ads)
    {
        // An advert that is loading, waiting or on screen is left alone; only an empty slot or a
        // completed advert gets a new one.
        if (ad && !ad->IsComplete())
            continue;
        ad = std::make_shared<Ad>(type, *this);
        ad->Load();
    }
}

bool AdMobIntegration::IsReady(AdType type) const
{
    const auto ad = Get(ads, type);
    return isInialized && ad && ad->IsLoaded();
}

void AdMobIntegration::Show(AdType type, std::function<void()> onComplete, std::function<void()> onClosed)
{
    if (const auto ad = Get(ads, type))
        ad->Show(std::move(onComplete), std::move(onClosed));
}

std::string AdMobIntegration::GetZoneID(AdType type) const
{
    if (Application::platform() == Platform::Desktop)
        return {};
    const bool android = Application::platform() == Platform::Android;
    // Desktop is already dealt with, so whatever is not Android uses the iOS values here.
    if (type == AdType::Regular)
        return android ? Regular_Android : Regular_iOS;
    if (type == AdType::Rewarded)
        return android ? Rewarded_Android : Rewarded_iOS;
    return {};
}

std::string AdMobIntegration::GetAppID() const
{
    if (Application::platform() == Platform::Desktop)
        return "unknown";
    return Application::platform() == Platform::Android ? AppID_Android : AppID_iOS;
}

void AdMobIntegration::Serialize(Writer& writer) const
{
    AdIntegration::Serialize(writer);
    // The names must match those in Deserialize, or a stored value would not be found again.
    writer.Write("androidKey", AppID_Android);
    writer.Write("androidRegularKey", Regular_Android);
    writer.Write("androidRewardedKey", Rewarded_Android);
    writer.Write("iOSKey", AppID_iOS);
    writer.Write("iOSRegularKey", Regular_iOS);
    writer.Write("iOSRewardedKey", Rewarded_iOS);
}

void AdMobIntegration::Deserialize(const Reader& reader)
{
    AdIntegration::Deserialize(reader);
    reader.Read("androidKey", AppID_Android);
    reader.Read("androidRegularKey", Regular_Android);
    reader.Read("androidRewardedKey", Rewarded_Android);
    reader.Read("iOSKey", AppID_iOS);
    reader.Read("iOSRegularKey", Regular_iOS);
    reader.Read("iOSRewardedKey", Rewarded_iOS);
}

}
