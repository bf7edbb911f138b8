/*
 * Plays through the store as a player would: tapping buttons, waiting for pages and answering
 * dialogs, then comparing the coins, the stars and the saved profile. Upgrades are paid for in
 * coins, while packs and videos bring coins in through a purchase or an advertisement. The helpers
 * reach an item's widgets through its `body`, so the store has to be opened before Buy or LitStars
 * is called. Some tests bypass the buttons on purpose, to reach the logic behind them directly.
 */
#include "MetaTest.h"
#include "engine/ui/Image.h"
#include "game/meta/menu/Menu.h"
#include "game/meta/store/CoinPacks.h"
#include "game/meta/upgrades/Upgrade.h"
#include "game/meta/upgrades/UpgradeUI.h"
#include "kit/serialization/Storage.h"
#include "kit/ui/behaviours/ButtonBinder.h"
#include "kit/utilities/scene/ObjectTag.h"

namespace Hexpop
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

class StoreTest : public MetaTest
{
protected:
    // The callers use the result unchecked, so the ID has to be one from the catalogue.
    template <class T = StoreItem>
    static std::shared_ptr<T> Item(std::string_view id)
    {
        return FirstOrDefault(StoreItem::storage().Items<T>(), [id](const auto& item) { return item->ID == id; });
    }

    // Without a name the store stays on whichever tab it opens with, which the test of the
    // remembered tab depends on.
    static void OpenStore(std::string_view tab = "")
    {
        ASSERT_TRUE(Driver::TapButton("Bind.Upgrade") && Driver::WaitForPage("Upgrade"));
        if (!tab.empty())
            ASSERT_TRUE(Driver::Tap(Driver::FindText(tab)));
        Driver::Settle();
    }

    // Tells whether the tap reached the button, not whether anything was bought: with too few
    // coins it returns true and the coins stay the same.
    static bool Buy(std::string_view id)
    {
        const bool reached = Driver::Tap(&Item(id)->body->purchaseButton->object());
        Driver::RunSeconds(0.5f);
        return reached;
    }

    // On the sheet that stands in for the platform's dialogs.
    static void Answer(const std::string& button)
    {
        ASSERT_TRUE(Driver::Tap(Scene::Find("SystemSheet/Sheet/Window/Buttons/" + button)));
        Driver::RunSeconds(1);
    }

    // A star is lit when its red component is exactly 1.
    static int LitStars(std::string_view id)
    {
        return Count(Item(id)->body.As<UpgradeUI>()->stars, [](const auto& star) { return star->color().r == 1; });
    }

    static int Coins() { return UserProfile::Current().Coins(); }
};

// With 999 coins each of the eight upgrades can be afforded at its first price of 500, hence the
// badge's 8. One purchase leaves 499, which buys none, so the second tap changes nothing and the
// badge is hidden. The next session starts with 25 bubbles instead of 20.
TEST_F(StoreTest, AnUpgradeCostsItsCoinsIsSavedAndChangesTheNextSession)
{
    LaunchToMenu({}, [] { UserProfile::Current().SetCoins(999); });
    const auto badge = ObjectTag::Get("Launcher.UpgradeCounter");
    EXPECT_THAT(Driver::VisibleTexts(badge), ElementsAre("8"));

    OpenStore();
    EXPECT_TRUE(Buy("InitialCharge"));
    EXPECT_TRUE(Buy("BubblesPerLevel"));
    EXPECT_EQ(LitStars("InitialCharge"), 1);
    EXPECT_EQ(LitStars("BubblesPerLevel"), 0);
    EXPECT_TRUE(Shows("499"));
    EXPECT_FALSE(Item("Super")->body->purchaseButton->object().Get<Image>()->enabled());
    EXPECT_EQ(Stored<UserProfile>()->Coins(), 499);
    EXPECT_EQ(Stored<UserProfile>()->GetUpgradeLevel("InitialCharge"), 1);

    ASSERT_TRUE(Driver::Tap(Scene::Find("Store/Back")) && Driver::WaitForPage("Launcher"));
    EXPECT_FALSE(badge->activeSelf());
    StartSession();
    EXPECT_EQ(Find<Inventory>()->GetCount(), 25);
}

TEST_F(StoreTest, AnUpgradeStopsAtItsTopLevelAndExplainsEveryLevel)
{
    LaunchToMenu({}, [] { UserProfile::Current().SetCoins(10000); });
    OpenStore();
    // Three levels cost 3500 together, which leaves 6500 of the 10000.
    for (int level = 1; level <= 3; ++level)
        EXPECT_TRUE(Buy("Reflections"));
    EXPECT_FALSE(Buy("Reflections"));
    // Calls the handler directly, since the button can no longer be tapped at the top level. Even
    // so, no coins may be taken.
    Item("Reflections")->OnClick();
    EXPECT_EQ(Coins(), 6500);
    EXPECT_EQ(LitStars("Reflections"), 3);
    EXPECT_TRUE(Shows("MAX"));

    ASSERT_TRUE(Driver::Tap(&Item("Super")->body.As<UpgradeUI>()->infoButton->object()));
    Driver::Settle();
    for (const char* part : {"No upgrade", "Level 5", ">15%<", ">30%<"})
        EXPECT_TRUE(Shows(part)) << part;
    // A brace left in the text would be a placeholder that was not filled in.
    for (const auto& upgrade : StoreItem::storage().Items<Upgrade>())
        EXPECT_THAT(upgrade->GetStatsInfoByLevel(3), testing::Not(HasSubstr("{")));
}

// A level above the range counts as the top: five stars and nothing to buy. One below counts as
// zero, so the purchase leads from -7 to 1, not to -6, at the first price of 500. The other
// upgrade's stored level must not be altered by the save that follows.
TEST_F(StoreTest, ALevelThatTheStoreDoesNotSellIsShownAndBoughtFromTheNearestItSells)
{
    LaunchToMenu({}, [] {
        Serializator::FromTextData(UserProfile::Current(),
                                   "{coins:1000, upgrades:{Super:2147483647, BubblesPerLevel:-7}}");
    });
    OpenStore();
    EXPECT_EQ(LitStars("Super"), 5);
    EXPECT_TRUE(Item("Super")->body.As<UpgradeUI>()->maxIndicator->activeSelf());
    EXPECT_FALSE(Buy("Super"));
    Item("Super")->OnClick();
    EXPECT_EQ(Coins(), 1000);

    EXPECT_EQ(LitStars("BubblesPerLevel"), 0);
    EXPECT_TRUE(Buy("BubblesPerLevel"));
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(LitStars("BubblesPerLevel"), 1);
    EXPECT_EQ(Stored<UserProfile>()->GetUpgradeLevel("BubblesPerLevel"), 1);
    EXPECT_EQ(Stored<UserProfile>()->GetUpgradeLevel("Super"), std::numeric_limits<int>::max());
}

TEST_F(StoreTest, ATabShowsOnlyItsGroupAndStaysOpen)
{
    LaunchToMenu();
    // Checks every item both ways: those of the group must be active and all others inactive.
    const auto expectOnly = [](std::string_view group) {
        for (const auto& item : StoreItem::storage().items())
            EXPECT_EQ(item->body->active(), item->group == group) << item->ID;
    };
    OpenStore();
    expectOnly("Upgrades");
    ASSERT_TRUE(Driver::Tap(Driver::FindText("Coins")));
    ASSERT_TRUE(Driver::Tap(Scene::Find("Store/Back")) && Driver::WaitForPage("Launcher"));
    OpenStore();
    expectOnly("Coins");
}

// The same pack is bought twice, first declined and then confirmed. Only the second may pay its
// 2500 coins, and the processing state must end with the refusal too.
TEST_F(StoreTest, APackPaysOnlyWhenItsPurchaseIsConfirmed)
{
    LaunchToMenu({ServiceMode::Sandbox});
    OpenStore("Coins");

    ASSERT_TRUE(Buy("CoinsSmall"));
    EXPECT_TRUE(Menu::Processing());
    Answer("Decline");
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(Shows("The payment was declined."));
    EXPECT_FALSE(Menu::Processing());
    // Closes the message about the refusal, which would otherwise be in the way of the second
    // purchase.
    Driver::PressBack();
    Driver::Settle();

    ASSERT_TRUE(Buy("CoinsSmall"));
    Answer("Confirm");
    EXPECT_EQ(Stored<UserProfile>()->Coins(), 2500);
    EXPECT_TRUE(Shows("Thank you!"));
}

TEST_F(StoreTest, EveryPackCanBeDeliveredBeforeTheStoreHasBeenOpened)
{
    LaunchToMenu({ServiceMode::Sandbox});
    const auto purchasing = VantraIAPIntegration::Find();
    for (const auto& pack : StoreItem::storage().Items<CoinsPack>())
    {
        const int before = Coins();
        // Reports the purchase as successful without opening the store, as no item's `body` may be
        // needed for paying out. Coins add up from pack to pack, hence the comparison with the
        // amount before.
        purchasing->Success(*purchasing->GetIAP(pack->iapID));
        EXPECT_EQ(Coins(), before + pack->count) << pack->ID;
    }
}

TEST_F(StoreTest, AVideoPaysOnceItHasBeenWatched)
{
    LaunchToMenu();
    Driver::RunSeconds(3);
    OpenStore("Coins");
    ASSERT_TRUE(Buy("CoinsVideo"));
    // Tapping the button must not pay yet; the 100 coins come only after the video has run and the
    // dialog is confirmed.
    EXPECT_EQ(Coins(), 0);
    Driver::RunSeconds(4);
    Answer("Confirm");
    EXPECT_EQ(Coins(), 100);
}

}
}
