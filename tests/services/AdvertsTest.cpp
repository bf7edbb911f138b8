/*
 * Plays through the advert flows from the menu, offline and with the sandbox networks, by pressing
 * what a player would press. The tests launch to the menu, show an advert directly or through the
 * reward button on the GameOver page, and then check coins, the current page, game time and
 * whether the advert is still up. The stored start count matters, since the house advert appears
 * only once a game has been started.
 */
#include "services/adverts/Adverts.h"
#include "ServicesTest.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "game/meta/menu/Menu.h"
#include "kit/ui/pages/UIManager.h"
#include "services/adverts/AdIntegration.h"
#include "services/adverts/AdvertsSettings.h"

namespace Hexpop
{

namespace
{

class AdvertsTest : public ServicesTest
{
protected:
    static void OpenGameOver()
    {
        UIManager::Instance()->ShowPage("GameOver");
        // A failed ASSERT leaves only this helper; the test that called it carries on.
        ASSERT_TRUE(Driver::WaitForPage("GameOver"));
    }

    static Ref<AdIntegration> Network(std::string_view name)
    {
        const auto networks = Adverts::Integrations(AdType::Regular);
        // The name has to belong to a registered network, because the search result is used
        // without a check.
        return *std::ranges::find(networks, name, [](const auto& network) { return network->GetName(); });
    }

    static constexpr std::string_view watch = "GameOver/Window/Reward/Watch";
    static constexpr std::string_view house = "HouseAdvert/Panel";
};

TEST_F(AdvertsTest, OfflineThereIsNoInterstitialAndThePlaceholderPaysOnceItHasBeenWatched)
{
    LaunchToMenu({}, [] { Prefs::SetInt(Menu::startCountSaveKey, 1); });
    EXPECT_EQ(Adverts::CountOfReadyAds(AdType::Regular), 0);

    OpenGameOver();
    ASSERT_TRUE(Press(watch));
    EXPECT_TRUE(Shows("Placeholder"));
    // Going back must neither close the placeholder early nor pay; the reward comes from Claim,
    // which is pressed two seconds later.
    PressBack();
    EXPECT_TRUE(IsSheetUp());
    EXPECT_EQ(Coins(), 0);

    RunSeconds(2);
    ASSERT_TRUE(PressText("Claim"));
    EXPECT_EQ(Coins(), 50);
    EXPECT_THAT(Driver::VisibleTexts(Scene::Find("GameOver/Window/Coins")), ElementsAre("50"));
    EXPECT_EQ(Logged("False  MyAdReward"), 1);
    EXPECT_TRUE(RunUntil([] { return IsUp(watch); }, 3));
}

TEST_F(AdvertsTest, ASkippedTestAdvertPaysNothing)
{
    LaunchToMenu(sandbox);
    OpenGameOver();
    ASSERT_TRUE(Press(watch));
    ASSERT_TRUE(PressText("Skip"));
    EXPECT_EQ(Coins(), 0);
    // Besides the sheet, the pause belonging to the advert has to be gone, or the game would stay
    // stopped.
    EXPECT_FALSE(IsSheetUp() || Adverts::SkipPause());
}

TEST_F(AdvertsTest, AnInterstitialStopsTheGameAndKeepsTheBackKeyFromAPageThatOpensBeneathIt)
{
    LaunchToMenu(sandbox);
    Adverts::ShowAds(Network("AdMob"), AdType::Regular);
    // Two frames let the advert take hold before the time is read; from then on game time must
    // stand still although two seconds are run.
    RunFrames(2);
    const float stoppedAt = Time::time();
    OpenGameOver();
    RunSeconds(2);
    EXPECT_EQ(Time::time(), stoppedAt);

    // The key goes to the advert on top: it closes, the page opened beneath stays, and game time
    // moves again.
    PressBack();
    EXPECT_FALSE(IsSheetUp());
    EXPECT_EQ(Driver::CurrentPage(), "GameOver");
    EXPECT_GT(Time::time(), stoppedAt);
}

TEST_F(AdvertsTest, TheHouseAdvertNeedsAStartedGameAndClosesOnlyAfterItsCountdown)
{
    LaunchToMenu(sandbox);
    // No start has been stored yet, so this request must show nothing and leave no pause behind.
    Adverts::ShowAds(Network("FakeAds"), AdType::Regular);
    RunSeconds(1);
    EXPECT_FALSE(IsUp(house) || Adverts::SkipPause());

    Prefs::SetInt(Menu::startCountSaveKey, 1);
    Adverts::ShowAds(Network("FakeAds"), AdType::Regular);
    OpenGameOver();
    EXPECT_TRUE(Shows("2.99 XTS"));
    EXPECT_THAT(Driver::VisibleTexts(Scene::Find("HouseAdvert/Panel/Window/Close")), ElementsAre("7"));
    // With 7 on the countdown the back key has no effect. One second here and six below add up to
    // the 7 after which Close works.
    PressBack();
    RunSeconds(1);
    EXPECT_TRUE(IsUp(house));

    RunSeconds(6);
    ASSERT_TRUE(Press("HouseAdvert/Panel/Window/Close"));
    EXPECT_FALSE(IsUp(house) || Adverts::SkipPause());
    EXPECT_EQ(Driver::CurrentPage(), "GameOver");
}

TEST_F(AdvertsTest, TheHouseAdvertStaysWhileItsOfferIsBeingBought)
{
    LaunchToMenu(sandbox, [] { Prefs::SetInt(Menu::startCountSaveKey, 1); });
    Adverts::ShowAds(Network("FakeAds"), AdType::Regular);
    RunSeconds(1);
    ASSERT_TRUE(Press("HouseAdvert/Panel/Window/Buy"));
    // The panel stays up behind the payment sheet; paying then closes it and also switches adverts
    // off.
    EXPECT_TRUE(IsUp(house));
    ASSERT_TRUE(PressText("Pay"));
    EXPECT_FALSE(IsUp(house) || AdvertsSettings::Current().adsEnabled());
}

}

}
