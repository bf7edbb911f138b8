/*
 * Follows the player's data from setters to the encrypted settings file and back, and into the
 * tables, music and inventory that depend on it. Changes are made on the current profile and
 * compared with a copy read from storage. Tests that need an unusual save either write the file
 * before the launch or change the profile in the function handed to it. Counters are brought into
 * range on loading, whereas upgrade levels stay as they were stored and are limited only where
 * they are used.
 */
#include "MetaTest.h"
#include "engine/core/Files.h"
#include "game/level/design/ContentDesign.h"
#include "game/meta/profile/CurrentUser.h"
#include "game/meta/profile/MusicController.h"
#include "game/meta/upgrades/Upgrade.h"
#include "game/meta/upgrades/Upgrades.h"
#include "kit/serialization/Storage.h"
#include "kit/ui/audio/AudioAssistant.h"
#include "kit/utilities/crypt/CryptUtils.h"

namespace Hexpop
{
namespace
{

using ProfileTest = MetaTest;

TEST_F(ProfileTest, EveryChangeReachesTheFileAndNoOtherDirtiesIt)
{
    LaunchToMenu();
    UserProfile& profile = UserProfile::Current();
    profile.SetCoins(70);
    profile.SetBestScore(900);
    profile.SetPlayCount(3);
    profile.SetRateUsCount(30);
    profile.SetIsRateUs(true);
    profile.SetUpgradeLevel("Super", 2);
    // The setter raises a negative level to 0, unlike loading, which keeps it.
    profile.SetUpgradeLevel("Task", -3);

    const auto stored = Stored<UserProfile>();
    EXPECT_EQ(stored->Coins(), 70);
    EXPECT_EQ(stored->BestScore(), 900);
    EXPECT_EQ(stored->PlayCount(), 3);
    EXPECT_EQ(stored->RateUsCount(), 30);
    EXPECT_TRUE(stored->IsRateUs());
    EXPECT_EQ(stored->GetUpgradeLevel("Super"), 2);
    EXPECT_EQ(stored->GetUpgradeLevel("Task"), 0);

    // Writing a value that is already there, or asking for an unknown upgrade, must leave the
    // settings clean, or every such call would cause a needless save.
    profile.SetCoins(70);
    profile.SetUpgradeLevel("Super", 2);
    profile.GetUpgradeLevel("Unheard of");
    EXPECT_FALSE(GameSettings::Load().isDirty());

    // The profile holds 70 coins, so a plain addition would overflow. The sum has to stop at the
    // largest int instead.
    profile.AddCoins(std::numeric_limits<int>::max());
    EXPECT_EQ(profile.Coins(), std::numeric_limits<int>::max());

    CurrentUser::Load()->Save();
    EXPECT_TRUE(CurrentUser::Load());
}

TEST_F(ProfileTest, NumbersEditedIntoTheSaveAreBroughtIntoRangeAndEveryUpgradeIsKeptAsItWas)
{
    const CryptKey& key = CryptKey::Get(GameSettings::PassPhrase());
    // Written before the launch, which loads the profile, and encrypted with the key that the
    // settings themselves use; otherwise it could not be read back.
    Files::Replace(Folders::Data() / GameSettings::fileName,
                   CryptUtils::Encrypt("{modules:{{type:Hexpop.UserProfile, coins:-500, bestScore:-1, playCount:-2, "
                                       "upgrades:{Super:2147483647, Task:999999, Reflections:2, Life:-7, Gone:4}}}}",
                                       key));
    LaunchToMenu();

    UserProfile& profile = UserProfile::Current();
    EXPECT_EQ(profile.Coins(), 0);
    EXPECT_EQ(profile.BestScore(), 0);
    EXPECT_EQ(profile.PlayCount(), 0);
    // Levels above what the store sells, and one that it does not sell at all, as after a change of the catalogue.
    const auto asStored =
        testing::IsSupersetOf({testing::Pair("Super", std::numeric_limits<int>::max()), testing::Pair("Task", 999999),
                               testing::Pair("Reflections", 2), testing::Pair("Life", -7), testing::Pair("Gone", 4)});
    // A superset, since the profile may list further upgrades beside these five.
    EXPECT_THAT(profile.GetUpgradesData(), asStored);
    // Any change causes a save. The odd levels must survive being written too, not just being
    // read.
    profile.SetCoins(1);
    EXPECT_THAT(Stored<UserProfile>()->GetUpgradesData(), asStored);

    // The largest is in range, and stays so.
    profile.SetPlayCount(std::numeric_limits<int>::max());
    // Starting a session counts a play. From the largest int the count must stay where it is and
    // not wrap round to a negative number.
    StartSession();
    EXPECT_EQ(profile.PlayCount(), std::numeric_limits<int>::max());
}

TEST_F(ProfileTest, ASaveEditedByHandKeepsItsCoins)
{
    // An editor's byte-order mark, and numbers beyond 64 bits.
    const CryptKey& key = CryptKey::Get(GameSettings::PassPhrase());
    // The mark precedes the encrypted text and is not part of what is encrypted, so it has to be
    // skipped before decryption.
    Files::Replace(Folders::Data() / GameSettings::fileName,
                   "\xEF\xBB\xBF" +
                       CryptUtils::Encrypt("{modules:{{type:Hexpop.UserProfile, coins:1234, "
                                           "bestScore:123456789012345678901234567890, playCount:-99999999999999999999, "
                                           "upgrades:{Super:99999999999999999999}}}}",
                                           key));
    LaunchToMenu();

    UserProfile& profile = UserProfile::Current();
    EXPECT_EQ(profile.Coins(), 1234);
    // A number too large for an int becomes the largest int. The play count is just as far below
    // zero and ends at 0, the lower end of its range.
    EXPECT_EQ(profile.BestScore(), std::numeric_limits<int>::max());
    EXPECT_EQ(profile.PlayCount(), 0);
    // A level is kept as it was stored, as far as it can be held.
    EXPECT_EQ(profile.GetUpgradeLevel("Super"), std::numeric_limits<int>::max());
    EXPECT_FALSE(std::filesystem::exists(Folders::Data() / (std::string(GameSettings::fileName) + ".bad")));
}

// With no argument a table uses the player's level: 2 for reflections gives 3, and an initial
// charge without upgrades is 20. An explicit level beyond the table gets a fallback instead of the
// last entry, as with 0 reflections at level 4. Costs do have a first and a last price: level -5
// costs 500 like level 1, and level 1000 costs 99999.
TEST_F(ProfileTest, UpgradeTablesFollowThePlayerAndFallBackBeyondTheirEnds)
{
    LaunchToMenu({}, [] { UserProfile::Current().SetUpgradeLevel("Reflections", 2); });
    EXPECT_EQ(Upgrades::Reflections(), 3);
    EXPECT_FALSE(Upgrades::ReflectionFromBubble());
    EXPECT_EQ(Upgrades::InitialCharge(), 20);

    EXPECT_EQ(Upgrades::Reflections(4), 0);
    EXPECT_TRUE(Upgrades::ReflectionFromBubble(4));
    EXPECT_EQ(Upgrades::InitialCharge(6), 1);
    for (const auto [level, cost] : {std::pair{-5, 500}, {1, 500}, {5, 15000}, {8, 90000}, {1000, 99999}})
        EXPECT_EQ(Upgrades::LevelToCost(level), cost) << level;
}

// Every value that the tables give at the player's levels.
std::vector<float> PlayedTables()
{
    using namespace Upgrades;
    // Integers, flags and chances all become floats, so that one vector comparison covers every
    // table at once.
    return {static_cast<float>(InitialCharge()),
            static_cast<float>(BubblesPerLevel()),
            static_cast<float>(Reflections()),
            static_cast<float>(ReflectionFromBubble()),
            ExtraBubblesChance(),
            static_cast<float>(ExtraBubblesCount()),
            SuperBubbleChance(),
            static_cast<float>(SuperBubbleCount()),
            BoosterChance(),
            static_cast<float>(BoosterCount()),
            TaskChance(),
            LifeChance(),
            static_cast<float>(LifeExtraBubblesCount())};
}

// The tables are read with every level below zero, at zero, at the top, and above it. The first
// two readings must be equal, and so must the last two.
TEST_F(ProfileTest, ALevelAboveWhatTheStoreSellsPlaysAsItsTopAndOneBelowZeroAsZero)
{
    // As a newer version's save, or one edited by hand, may hold them.
    LaunchToMenu({}, [] {
        // Read in as text because SetUpgradeLevel would turn the negative levels into 0 and leave
        // nothing to test.
        Serializator::FromTextData(UserProfile::Current(),
                                   "{upgrades:{InitialCharge:-1, BubblesPerLevel:-7, Reflections:-2147483648, "
                                   "ExtraBubbles:-1, Super:-1, Booster:-1, Task:-1, Life:-1}}");
    });
    UserProfile& profile = UserProfile::Current();
    const auto upgrades = StoreItem::storage().Items<Upgrade>();
    // The text above names eight upgrades; a ninth in the store would go untested without this
    // check.
    ASSERT_EQ(upgrades.size(), 8);
    // Taken before the loop below sets the levels to 0. The check that follows confirms that
    // reading the tables has not altered the stored -7.
    const auto belowZero = PlayedTables();
    EXPECT_EQ(profile.GetUpgradeLevel("BubblesPerLevel"), -7);
    for (const auto& upgrade : upgrades)
        profile.SetUpgradeLevel(upgrade->ID, 0);
    EXPECT_EQ(belowZero, PlayedTables());

    // An upgrade's `count` is the highest level that the store sells, and differs from one upgrade
    // to another.
    for (const auto& upgrade : upgrades)
        profile.SetUpgradeLevel(upgrade->ID, upgrade->count);
    const auto top = PlayedTables();
    for (const auto& upgrade : upgrades)
        profile.SetUpgradeLevel(upgrade->ID, upgrade->count + 1);
    EXPECT_EQ(PlayedTables(), top);
    profile.SetUpgradeLevel("Super", std::numeric_limits<int>::max());
    EXPECT_EQ(PlayedTables(), top);
    EXPECT_EQ(Stored<UserProfile>()->GetUpgradeLevel("Super"), std::numeric_limits<int>::max());
}

TEST_F(ProfileTest, MusicResumesTheLastTrackThatWasAskedForWhileItWasOn)
{
    LaunchToMenu();
    MusicController& music = MusicController::Current();
    const auto audio = AudioAssistant::Instance();
    EXPECT_EQ(audio->currentTrack(), "Menu");

    // A track asked for while the music is off is not remembered: switching it on again brings
    // back "Menu", not "Field".
    music.SetMusicEnable(false);
    music.Play("Field");
    EXPECT_EQ(audio->currentTrack(), "");
    music.SetMusicEnable(true);
    EXPECT_EQ(audio->currentTrack(), "Menu");

    // Asked for while the music is on, "-" leaves the current track playing but is remembered, so
    // after switching off and on nothing plays.
    music.Play("-");
    EXPECT_EQ(audio->currentTrack(), "Menu");
    music.SetMusicEnable(false);
    music.SetMusicEnable(true);
    EXPECT_EQ(audio->currentTrack(), "");
}

TEST_F(ProfileTest, TheInventoryKeepsOneStockForEachID)
{
    LaunchToMenu();
    const auto plain = BubbleLevelContent::GetItem("Bubble");
    const auto super = BubbleLevelContent::GetItem("Super");
    Inventory inventory;
    inventory.Add(plain, 5);
    inventory.Add(super, 2);
    // The clone is a different object with the same ID, so its -2 comes off the same stock: 5 - 2
    // = 3.
    inventory.Add(Serializator::Clone(*plain), -2);
    EXPECT_EQ(inventory.GetCount(plain.get()), 3);
    EXPECT_EQ(inventory.GetNextDesign()->ID(), "Bubble");

    // Takes 4 from a stock of 3. The count stops at 0, and the next design comes from the other
    // stock.
    inventory.Add(plain, -4);
    EXPECT_EQ(inventory.GetCount(plain.get()), 0);
    EXPECT_EQ(inventory.GetCount(), 1);
    EXPECT_EQ(inventory.GetNextDesign()->ID(), "Super");

    inventory.Add(super, -2);
    // With both stocks used up there is no next design, and a null item counts as 0 instead of
    // failing.
    EXPECT_FALSE(inventory.GetNextDesign());
    EXPECT_EQ(inventory.GetCount(nullptr), 0);
}

}
}
