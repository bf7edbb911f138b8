/*
 * Checks that a purchase pays exactly what it should, through the sandbox's dialog, offline, and
 * with a scripted store. The scripted store replaces the billing back end at launch and gives its
 * listener to the test, which then plays the store's part: it delivers, fails or stays silent. A
 * delivery is confirmed to the store after it has been granted and saved, so the list of confirmed
 * transactions tells what the store would deliver again.
 */
#include "ServicesTest.h"
#include "engine/platform/Application.h"
#include "engine/platform/Folders.h"
#include "engine/ui/Image.h"
#include "game/meta/menu/Menu.h"
#include "game/meta/store/StoreItem.h"
#include "game/meta/store/StoreItemUI.h"
#include "kit/serialization/GameSettings.h"
#include "kit/serialization/Storage.h"
#include "kit/ui/behaviours/ButtonBinder.h"
#include "kit/ui/localization/Localization.h"
#include "services/adverts/AdvertsSettings.h"
#include "services/backends/Offline.h"
#include "services/purchases/AdRemoval.h"
#include "services/purchases/PurchasingSettings.h"

namespace Hexpop
{

namespace
{

const std::string smallPack = "hexpop.coins_small";
const std::string adRemoval = "hexpop.disable_ads";
constexpr int smallPackCoins = 2500;

// Price and currency are fixed, which is where the "1 XTS" expected further down comes from. The
// transaction is left empty for a product that is only looked up or has failed.
Product Bought(const std::string& sku, const std::string& transaction)
{
    return {{sku}, true, transaction, "1", "XTS"};
}

// A store that says only what the test makes it say.
struct ScriptedBilling final : IBillingService
{
    std::shared_ptr<IListener> listener;
    std::vector<Product> waitingAtStart;
    std::vector<std::string> confirmed;

    bool IsAvailable() const override { return true; }

    // Delivers while still initializing and does not report that it is ready; a test that needs
    // this calls OnInitialized itself.
    void Initialize(std::shared_ptr<IListener> value, std::vector<ProductDefinition>) override
    {
        listener = std::move(value);
        for (const Product& product : waitingAtStart)
            listener->ProcessPurchase(product);
    }

    std::optional<Product> FindProduct(const std::string& id) const override { return Bought(id, ""); }
    void InitiatePurchase(const std::string&) override { throw std::runtime_error("The store crashed"); }
    void ConfirmPurchase(const Product& product) override { confirmed.push_back(product.transactionID); }
    void RestoreTransactions(std::function<void(bool)>) override {}
};

class PurchasesTest : public ServicesTest
{
protected:
    // What the store is to deliver at launch has to be set before this call. The other back ends
    // stay the offline ones.
    void LaunchScripted()
    {
        LaunchToMenu({}, [this] {
            Backends backends = Offline::Make();
            backends.billing = store;
            Services::Connect(backends);
        });
    }

    static void OpenCoinShelf()
    {
        ASSERT_TRUE(Driver::TapButton("Bind.Upgrade") && Driver::WaitForPage("Upgrade") && PressText("Coins"));
    }

    static SceneObject& SmallPackButton()
    {
        const auto isSmall = [](const auto& item) { return item->ID == "CoinsSmall"; };
        // The result is used unchecked, so the shelf has to be filled first. The same pack is
        // CoinsSmall here, coins_small among the purchases and smallPack to the store.
        return FirstOrDefault(StoreItem::storage().items(), isSmall)->body->purchaseButton->object();
    }

    [[nodiscard]] static bool PressSmallPack() { return Press(&SmallPackButton()); }

    std::shared_ptr<ScriptedBilling> store = std::make_shared<ScriptedBilling>();
};

TEST_F(PurchasesTest, ATestPurchasePaysIntoTheSandboxAloneAndADeclinedOnePaysNothing)
{
    LaunchToMenu(sandbox);
    OpenCoinShelf();
    EXPECT_TRUE(Shows("0.99 XTS"));

    ASSERT_TRUE(PressSmallPack());
    ASSERT_TRUE(PressText("Decline"));
    EXPECT_TRUE(Shows(Localization::Get("VantraIAP/PurchaseFailureReason/PaymentDeclined")));
    EXPECT_EQ(Coins(), 0);
    PressBack();

    // The pack can be bought again: 2500 coins after the first payment and 5000 after the second.
    // The log is not cleared between them, so the thanks add up too.
    for (const int packs : {1, 2})
    {
        ASSERT_TRUE(PressSmallPack() && PressText("Pay"));
        EXPECT_EQ(Coins(), packs * smallPackCoins);
        EXPECT_EQ(Logged("Thank You!"), packs);
        PressBack();
    }
    // Test purchases are saved in a folder of their own, and the ordinary save file is not even
    // created.
    EXPECT_TRUE(exists(dataFolder / "sandbox" / GameSettings::fileName));
    EXPECT_FALSE(exists(dataFolder / GameSettings::fileName));
}

TEST_F(PurchasesTest, TheAdRemovalIsPaidOnceAndCanBeHadAgainWithoutTheStoreOrByRestoring)
{
    LaunchToMenu(sandbox);
    OpenCoinShelf();
    ASSERT_TRUE(Press("Store/AdRemoval/Buy") && PressText("Pay"));
    EXPECT_FALSE(AdvertsSettings::Current().adsEnabled() || IsUp("Store/AdRemoval/Buy"));

    // Adverts are switched on again while the purchase stays on record. Buying once more then
    // switches them off with no dialog to pay in.
    AdvertsSettings::Current().SetADsEnabled(true);
    AdRemoval::Purchase();
    RunSeconds(1);
    EXPECT_FALSE(AdvertsSettings::Current().adsEnabled() || IsSheetUp());

    AdvertsSettings::Current().SetADsEnabled(true);
    Application::SetPlatform(Platform::IOS);
    VantraIAPIntegration::Find()->RestorePurchases();
    RunSeconds(1);
    EXPECT_FALSE(AdvertsSettings::Current().adsEnabled());
}

TEST_F(PurchasesTest, OfflineNothingHasAPriceOrIsSoldAndThePlayerIsToldSo)
{
    LaunchToMenu();
    EXPECT_FALSE(IsSheetUp());
    OpenCoinShelf();
    EXPECT_TRUE(Shows("N/A"));
    EXPECT_FALSE(IsUp("Store/AdRemoval"));
    // The button keeps its face while the store is away: a tap on it says why nothing is sold.
    EXPECT_TRUE(SmallPackButton().Get<Image>()->enabled());

    ASSERT_TRUE(PressSmallPack());
    EXPECT_TRUE(Shows("Not available"));
    PressBack();
    EXPECT_FALSE(IsSheetUp() || Menu::Processing());
    EXPECT_EQ(Coins(), 0);
}

TEST_F(PurchasesTest, DeliveriesDuringLaunchPayOnceForEachTransaction)
{
    // Transaction "a" comes twice but pays once, and "unknown" belongs to no product, so "a" and
    // "c" give 2 times 2500 coins.
    store->waitingAtStart = {Bought(smallPack, "a"), Bought(smallPack, "a"), Bought("unknown", "b"),
                             Bought(smallPack, "c")};
    LaunchScripted();
    EXPECT_EQ(Coins(), 2 * smallPackCoins);
    // The repeated and the unknown delivery are confirmed as well, though neither pays anything.
    EXPECT_THAT(store->confirmed, ElementsAre("a", "a", "b", "c"));
    EXPECT_EQ(Logged("Thank You!"), 0);
}

TEST_F(PurchasesTest, ADeliveryThatCannotBeGrantedOrSavedStaysUnconfirmed)
{
    LaunchScripted();
    // Without its handler the purchase has nothing to grant. It must then be neither recorded nor
    // confirmed, so that it is not lost.
    VantraIAPIntegration::Find()->GetIAP("coins_small")->onSuccess = nullptr;
    store->listener->ProcessPurchase(Bought(smallPack, "a"));
    EXPECT_FALSE(PurchasingSettings::Current().HasPurchase("a"));
    EXPECT_THAT(TakeErrors(), ElementsAre("IAP Reward is empty"));

    const auto file = dataFolder / GameSettings::fileName;
    remove(file);
    // A folder with something in it now stands where the save file belongs, so saving fails. The
    // file itself had to go first, as no folder can be made in its place.
    create_directories(file / "obstacle");
    store->listener->ProcessPurchase(Bought(adRemoval, "b"));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    // Covers both deliveries, the one without a reward and the one that could not be saved.
    EXPECT_THAT(store->confirmed, IsEmpty());
    // A plain remove would fail on a folder that is not empty.
    remove_all(file);
}

TEST_F(PurchasesTest, AStoreThatIsSilentOrThrowsLeavesNothingHanging)
{
    LaunchScripted();
    const auto purchasing = VantraIAPIntegration::Find();
    std::optional<bool> restored;
    purchasing->onRestore.Add([&](bool success) { restored = success; });
    Application::SetPlatform(Platform::IOS);
    purchasing->RestorePurchases();
    // The store does not answer, and no frame has run since the request. The optional tells an
    // answer of false from no answer at all.
    EXPECT_EQ(restored, false);

    store->listener->OnInitialized(*store);
    EXPECT_EQ(GameSettings::Load().Get("price." + smallPack), "1 XTS");
    // The scripted store throws here. The exception has to end in the log, and the game must not
    // be left waiting for a purchase.
    AdRemoval::Purchase();
    EXPECT_EQ(Logged("Exception during purchase. The store crashed"), 1);
    EXPECT_FALSE(Menu::Processing());

    // A duplicate means that the product is already owned. For coins this pays nothing, but the ad
    // removal takes effect, and neither is thanked for.
    store->listener->OnPurchaseFailed(Bought(smallPack, ""), PurchaseFailureReason::DuplicateTransaction);
    store->listener->OnPurchaseFailed(Bought(adRemoval, ""), PurchaseFailureReason::DuplicateTransaction);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(AdvertsSettings::Current().adsEnabled());
    EXPECT_EQ(Logged("Thank You!"), 0);
}

}

}
