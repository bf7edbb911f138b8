/*
 * Checks when Adverts lets an advert through, with a fake game and fake networks in place of real
 * ones. A test moves the clock, asks for an advert and reads from the network's counter whether it
 * was shown; the network keeps the callbacks, so the test also decides when an advert is completed
 * or closed. Two kinds of time matter: Clock::Advance jumps without running frames, while
 * RunSeconds runs them.
 */
#include "engine/core/Time.h"
#include "kit/serialization/GameSettings.h"
#include "services/IGame.h"
#include "services/ServiceTables.h"
#include "services/adverts/AdIntegration.h"
#include "services/adverts/Adverts.h"
#include "services/adverts/AdvertsSettings.h"
#include "services/shell/Project.h"
#include "support/engine/EngineTest.h"

namespace Hexpop
{

namespace
{

// Starts well beyond the beginner's limits and outside the tutorial, so that by default the game
// itself gives no reason to hold an advert back.
struct FakeGame final : IGame
{
    int playCount = 100;
    std::optional<int> level = 10;
    bool tutorial = false;

    int PlayCount() const override { return playCount; }
    int StartCount() const override { return 1; }
    std::optional<int> Level() const override { return level; }
    bool IsTutorialPlaying() const override { return tutorial; }
    bool CanPause() const override { return true; }
    bool IsProcessing() const override { return false; }
    int Coins() const override { return 0; }
    void AddCoins(int) override {}
    bool IsRateUs() const override { return false; }
    void SetRateUs() override {}
    int RateUsCount() const override { return 0; }
    void SetRateUsCount(int) override {}
    void OpenAppStorePage() override {}
};

struct Network : AdIntegration
{
    bool ready = true;
    int shown = 0;
    // Both stay empty until Show is called, and calling an empty std::function throws. A test that
    // closes an advert thereby also proves that it was shown.
    std::function<void()> complete;
    std::function<void()> close;

    std::string GetName() const override { return "Test"; }
    bool IsReady(AdType) const override { return ready; }
    std::string GetZoneID(AdType) const override { return {}; }
    std::string GetAppID() const override { return {}; }

    void Show(AdType, std::function<void()> onComplete, std::function<void()> onClosed) override
    {
        ++shown;
        complete = std::move(onComplete);
        close = std::move(onClosed);
    }
};

// Differs from Network in its type alone: the added interface is what Adverts can tell it by.
struct House final : Network, IAdIntegrtaionUseless
{
};

// Never ready, so it does not get in the way of the others. From its first load on it reports that
// it is loading, which is what must hold off a second one.
struct OnDemand final : Network, IAdIntegrationPreloadable
{
    int loads = 0;

    bool IsReadyToPreload(AdType type) const override { return type == AdType::Regular; }
    void Preload(AdType) override { ++loads; }
    bool IsLoading(AdType) const override { return loads > 0; }
    bool IsReady(AdType) const override { return false; }
};

class PacingTest : public EngineTest
{
protected:
    PacingTest()
    {
        RegisterSerializables(Services::Serializables());
        GameSettings::Load(GameSettings::PassPhrase());
        SceneObject::Create("Project")->Add<Project>();
        Services::Connect(game);
        Adverts::Initialize();
    }

    template <class N>
    static std::shared_ptr<N> AddNetwork(int priority)
    {
        auto added = std::make_shared<N>();
        added->priority = priority;
        added->typeMask = AdType::Regular | AdType::Rewarded;
        added->Initialize();
        return added;
    }

    // Whether an ordinary request, made that many seconds from now, shows an interstitial.
    bool ShowsAfter(double seconds)
    {
        // A jump with no frames: the interval between adverts passes, but nothing that counts down
        // in frames does.
        Clock::Advance(seconds);
        const int before = network->shown;
        Adverts::ShowAds(nullptr, false, false);
        return network->shown > before;
    }

    // Members are set up in this order and before the constructor's body, so the network already
    // exists when Adverts is initialized.
    std::shared_ptr<FakeGame> game = std::make_shared<FakeGame>();
    std::shared_ptr<Network> network = AddNetwork<Network>(1);
};

TEST_F(PacingTest, InterstitialsKeepTheirInterval)
{
    // The interval lies between 99 and 101 seconds. A request that comes too early does not
    // restart it: 99 and 2 more are enough.
    EXPECT_FALSE(ShowsAfter(99));
    EXPECT_TRUE(ShowsAfter(2));
    EXPECT_FALSE(ShowsAfter(99));
    EXPECT_TRUE(ShowsAfter(2));
}

TEST_F(PacingTest, BeginnersAndTutorialsAreSpared)
{
    struct Case
    {
        int playCount;
        std::optional<int> level;
        bool tutorial;
        bool shows;
    };
    // A beginner has at most 5 plays and is below level 3, or has no level. Six plays or level 3
    // are each enough to end that, while a tutorial holds adverts back at any level.
    for (const Case& row : {Case{5, 2, false, false}, Case{5, 3, false, true}, Case{6, 1, false, true},
                            Case{5, std::nullopt, false, false}, Case{50, 9, true, false}})
    {
        game->playCount = row.playCount;
        game->level = row.level;
        game->tutorial = row.tutorial;
        EXPECT_EQ(ShowsAfter(101), row.shows) << row.playCount << " plays, level " << row.level.value_or(-1);
    }

    game->tutorial = false;
    // Unlike a request that is merely too early, one refused for the tutorial restarts the
    // interval.
    EXPECT_FALSE(ShowsAfter(1)) << "the refused request used the gate up";
}

TEST_F(PacingTest, EveryClosedAdvertBlocksInterstitialsForFiftySeconds)
{
    RunSeconds(60);
    // The second argument forces the advert, which therefore comes after 60 seconds, before the
    // interval is over.
    Adverts::ShowAds(nullptr, true, false);
    EXPECT_TRUE(Adverts::SkipPause());
    network->close();
    RunSeconds(30);
    EXPECT_FALSE(Adverts::SkipPause());

    Adverts::ShowAds(nullptr, true, false);
    network->close();
    // 79 seconds after the first closing but 49 after the second, so the advert held back below
    // shows that each closing starts the fifty seconds anew. The jump of 101 seconds satisfies the
    // interval but does not run this block down; two more seconds of frames do.
    RunSeconds(49);
    EXPECT_FALSE(ShowsAfter(101));
    RunSeconds(2);
    EXPECT_TRUE(ShowsAfter(101));
}

TEST_F(PacingTest, ARewardIgnoresThePacingButNeedsTheNetworksWordAndComesOnce)
{
    AdvertsSettings::Current().SetADsEnabled(false);
    EXPECT_FALSE(ShowsAfter(101));

    int rewards = 0;
    game->tutorial = true;
    // A callback makes this a request for a reward. It is granted although adverts are switched
    // off, a tutorial is playing and the interval has only just restarted.
    Adverts::ShowAds([&] { ++rewards; }, false, false);
    ASSERT_EQ(network->shown, 1);
    EXPECT_EQ(rewards, 0);
    // The network reports completion twice, and the second report must not pay again.
    network->complete();
    network->complete();
    EXPECT_EQ(rewards, 1);

    network->active = false;
    EXPECT_EQ(Adverts::CountOfReadyAds(AdType::Rewarded), 0);
    Adverts::ShowAds([&] { ++rewards; }, true, false);
    EXPECT_EQ(network->shown, 1);
}

TEST_F(PacingTest, TheHouseAdvertWaitsTwiceAsLongAndNoOtherTakesItsPlace)
{
    const auto house = AddNetwork<House>(2);
    // The house advert has the higher priority and comes first, but is not due before about 200
    // seconds. The ordinary network is ready and still does not step in.
    EXPECT_FALSE(ShowsAfter(199));
    Clock::Advance(2);
    // The third argument keeps the house advert out. The request does not restart the wait either,
    // as the next one shows the house advert at once.
    Adverts::ShowAds(nullptr, false, true);
    EXPECT_EQ(house->shown, 0);
    // False because ShowsAfter counts the ordinary network alone; the house advert's own counter
    // is checked next.
    EXPECT_FALSE(ShowsAfter(0));
    EXPECT_EQ(house->shown, 1);

    house->ready = false;
    EXPECT_TRUE(ShowsAfter(101));
}

TEST_F(PacingTest, AnAdvertIsPreloadedOnceAndOnlyWhileNoPayingNetworkIsReady)
{
    // This network stays ready throughout, so the load below also shows that a house advert does
    // not count as a reason to do without preloading.
    const auto house = AddNetwork<House>(0);
    const auto onDemand = AddNetwork<OnDemand>(0);
    RunSeconds(35);
    EXPECT_EQ(onDemand->loads, 0);
    network->ready = false;
    RunSeconds(10);
    EXPECT_EQ(onDemand->loads, 1);
}

}

}
