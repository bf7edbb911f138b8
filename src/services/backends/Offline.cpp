#include "services/backends/Offline.h"

#include "engine/platform/Clipboard.h"
#include "kit/ui/localization/Localization.h"
#include "services/adverts/IAdService.h"
#include "services/backends/Later.h"
#include "services/backends/SystemSheet.h"
#include "services/games/IGamesService.h"
#include "services/promotion/ITrailerService.h"
#include "services/purchases/IBillingService.h"
#include "services/sharing/IShareService.h"

namespace Zerith::Offline
{

namespace
{

// How long the claim button stays locked.
constexpr float placeholderSeconds = 3;

constexpr Notice placeholder{"icon-video", "Services/Advert/title", "Services/Advert/message", "Services/Advert/claim"};
constexpr Notice noStore{"icon-store", "Services/unavailable", "Services/Billing/message"};
constexpr Notice noAccounts{"icon-gamepad", "Services/unavailable", "Services/Games/message"};
constexpr Notice copied{"icon-share", "Services/Sharing/title", "Services/Sharing/message"};

// No interstitials. A rewarded advert is a labelled placeholder, so that what it earns can still be had.
class Ads final : public IAdService
{
    void Initialize(std::function<void()> onComplete) override { Later(onComplete); }

    void Load(const AdRequest& request, std::function<void(bool)> onResult) override
    {
        Later(onResult, request.type == AdType::Rewarded);
    }

    void Show(const AdRequest&, std::function<void(bool)> onClosed) override
    {
        // The card has no decline button, so closing it answers `true`. In a scene without a sheet
        // the answer is `false`. The request's type is not looked at here, because Load reports
        // success for rewarded adverts only.
        placeholder.Show(placeholderSeconds, std::move(onClosed));
    }
};

class Billing final : public IBillingService
{
    bool IsAvailable() const override { return false; }

    void Initialize(std::shared_ptr<IListener> listener, std::vector<ProductDefinition>) override
    {
        // The first attempt is the launch's. Any other follows a tap on something to buy, which deserves an answer.
        if (std::exchange(wasAsked, true))
            noStore.Show();
        // The lambda's copy of the shared pointer keeps the listener alive until the call is made.
        Later([listener] { listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable); });
    }

    std::optional<Product> FindProduct(const std::string&) const override { return std::nullopt; }
    // Initialisation reports failure and FindProduct finds nothing, so a caller that heeds either
    // does not get here.
    void InitiatePurchase(const std::string&) override { throw std::logic_error("There is no store"); }
    void ConfirmPurchase(const Product&) override {}
    void RestoreTransactions(std::function<void(bool)> onResult) override { Later(onResult, false); }

    bool wasAsked = false;
};

class Games final : public IGamesService
{
    // The result type is deduced from the callback, so one function can refuse both a bare status
    // and a loaded value. For the latter the status fills the first member of the result and the
    // value keeps its default, which relies on the status being declared first.
    template <class Result>
    static void Refuse(std::function<void(const Result&)> done)
    {
        Later(done, Result{GamesStatus{1, "ServiceMissing", "This platform has no games service"}});
    }

    bool IsAvailable() const override { return false; }
    void MakeAvailable(Done done) override { Refuse(done); }

    bool HasLastSignedInAccount() const override { return false; }
    void SilentSignIn(Done done) override { Refuse(done); }
    void SignIn(Done done) override
    {
        // The refusal waits until the card is closed, and comes whatever the answer was. With 0
        // seconds the button works at once.
        noAccounts.Show(0, [done](bool) { Refuse(done); });
    }
    void SignOut(Done done) override { Refuse(done); }
    void RevokeAccess(Done done) override { Refuse(done); }

    void LoadCurrentPlayer(Loaded<GamesPlayer> done) override { Refuse(done); }
    void LoadImage(const std::string&, Loaded<std::shared_ptr<Sprite>> done) override { Refuse(done); }

    void SubmitScore(const std::string&, std::int64_t, const std::string&, Done done) override { Refuse(done); }
    void LoadCurrentPlayerScore(const std::string&, Loaded<LeaderboardScore> done) override { Refuse(done); }
    void LoadPlayerCenteredScores(const std::string&, int, Loaded<std::vector<LeaderboardScore>> done) override
    {
        Refuse(done);
    }
    void ShowAllLeaderboards() override { noAccounts.Show(); }
};

class ClipboardSharing final : public IShareService
{
    void Share(const std::string&, const std::string& text) override
    {
        // Only the text is copied. The first argument is not used.
        Clipboard::SetText(text);
        copied.Show();
    }
};

class Trailers final : public ITrailerService
{
    bool IsAvailable() const override { return false; }
    std::string BuiltInList() const override { return {}; }
    void Open(const std::string&, std::function<void(std::optional<std::string>)> done) override
    {
        Later(done, std::nullopt);
    }
    float Advance(float) override { return 0; }
};

}

Backends Make()
{
    // The order must match that of the members of Backends, as they are not named here.
    return {std::make_shared<Ads>(), std::make_shared<Billing>(), std::make_shared<Games>(),
            std::make_shared<ClipboardSharing>(), std::make_shared<Trailers>()};
}

std::vector<std::string> GetKeys()
{
    std::vector<std::string> keys;
    // A new Notice constant has to be added to this list too, or its keys will be missing from the
    // result. Duplicates are kept: the four cards give 12 keys, of which 9 are distinct, since
    // "Services/unavailable" occurs twice and "Services/ok" three times.
    for (const Notice& notice : {placeholder, noStore, noAccounts, copied})
        std::ranges::copy(notice.Keys(), std::back_inserter(keys));
    return keys;
}

}
