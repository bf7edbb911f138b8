/*
 * Assembles the sandbox's back ends: adverts shown as cards, a trailer that only counts time, and
 * billing and games fed from fixture files. Make parses the price and leaderboard fixtures when it
 * is called, whereas the list of promotions is read on request. AddIntegrations is a separate step
 * that extends the shared list of integrations.
 */
#include "services/backends/sandbox/Sandbox.h"

#include "engine/core/Files.h"
#include "engine/platform/Folders.h"
#include "kit/serialization/Storage.h"
#include "services/adverts/IAdService.h"
#include "services/backends/Later.h"
#include "services/backends/Offline.h"
#include "services/backends/SystemSheet.h"
#include "services/backends/sandbox/SandboxBilling.h"
#include "services/backends/sandbox/SandboxGames.h"
#include "services/integrations/Integration.h"
#include "services/promotion/ITrailerService.h"

#include <cmath>

namespace Zerith::Sandbox
{

namespace
{

constexpr float interstitialSeconds = 2;
constexpr float rewardedSeconds = 3;
constexpr float trailerSeconds = 12;

std::filesystem::path Fixture(std::string_view name)
{
    return Folders::Content() / "sandbox" / name;
}

class Ads final : public IAdService
{
    void Initialize(std::function<void()> onComplete) override { Later(onComplete); }
    void Load(const AdRequest&, std::function<void(bool)> onResult) override { Later(onResult, true); }

    void Show(const AdRequest& request, std::function<void(bool)> onClosed) override
    {
        // A rewarded advert passes on which button closed it, so "Skip" answers `false`. An
        // interstitial has no decline text and can only be confirmed. Its lambda turns that `true`
        // into `false`, so it never reports a reward.
        if (request.type == AdType::Rewarded)
            SystemSheet::Show({"icon-video", "Test advert",
                               "A rewarded advert of the sandbox. Skipping it earns nothing.", "Claim", "Skip",
                               rewardedSeconds},
                              std::move(onClosed));
        else
            SystemSheet::Show(
                {"icon-video", "Test advert", "An interstitial of the sandbox.", "Close", {}, interstitialSeconds},
                [onClosed](bool) { onClosed(false); });
    }
};

// There is no picture: the panel shows a label and how far the trailer would have got.
class Trailers final : public ITrailerService
{
    bool IsAvailable() const override { return true; }
    std::string BuiltInList() const override { return Files::Read(Fixture("promotions.json")); }

    void Open(const std::string& pageAddress, std::function<void(std::optional<std::string>)> done) override
    {
        // Each trailer starts from zero, whatever the previous one had reached.
        played = 0;
        Later(done, pageAddress);
    }

    float Advance(float seconds) override
    {
        // Progress wraps round at the end: from 11.5 seconds, a step of 1 gives fmod(12.5, 12) =
        // 0.5, and the returned share drops to about 0.04. For steps that are not negative it
        // stays below 1.
        played = std::fmod(played + seconds, trailerSeconds);
        return played / trailerSeconds;
    }

    float played = 0;
};

}

Backends Make()
{
    // Sharing needs no test version, so it is taken from an offline set, the rest of which is
    // dropped.
    return {.ads = std::make_shared<Ads>(),
            .billing = std::make_shared<SandboxBilling>(DataNode::ParseFile(Fixture("prices.yaml"))),
            .games = std::make_shared<SandboxGames>(DataNode::ParseFile(Fixture("leaderboard.yaml"))),
            .sharing = Offline::Make().sharing,
            .trailers = std::make_shared<Trailers>()};
}

void AddIntegrations()
{
    Storage<Integration> additions("SandboxIntegrations.zs");
    // Appends behind the integrations already present and does not look for duplicates, so a
    // second call would add the same ones again.
    std::ranges::copy(additions.items(), std::back_inserter(Integration::storage().items()));
}

}
