/*
 * Writes content files into the test's data folder and reads them back through Storage, TextData
 * and AppSettings. The cases follow a file from its stored text, plain or encrypted, to the typed
 * items, and check when loading happens and what a bad file or name costs. Failures show up as
 * empty results plus lines in the error log, which the tests take and count. The fixture must
 * register the serializable types first, since items are created from the type names in the text.
 */
#include "kit/serialization/Storage.h"
#include "engine/core/Files.h"
#include "engine/platform/Config.h"
#include "engine/platform/Folders.h"
#include "kit/serialization/AppSettings.h"
#include "kit/serialization/AudioSettings.h"
#include "kit/serialization/SerializationTables.h"
#include "kit/utilities/crypt/CryptUtils.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

#include <future>

namespace Zerith
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

class StorageTest : public EngineTest
{
protected:
    StorageTest()
    {
        RegisterSerializables(Serialization::Serializables());
        // Reads the real configuration before the content folder moves.
        Config::Text("application.product");
        Folders::SetContent(dataFolder);
    }

    void Ship(const std::string& path, std::string_view text) const { Files::Replace(dataFolder / path, text); }

    // Three entries of which the middle one is a null, so a correct load gives two items.
    const std::string twoItems = "{items:{ {type:Hexpop.AppSettings}, :, {type:Zerith.Content.AudioSettings} }}";
};

TEST_F(StorageTest, LoadsPlainAndEncryptedFilesWithoutTheirNulls)
{
    Ship("Data/Plain.zs", twoItems);
    Ship("Data/Secret.zs", CryptUtils::Encrypt(twoItems, "Gf2hHa1JaX3eGy3Lc8At"));

    Storage<> plain("Plain.zs");
    EXPECT_EQ(std::ranges::distance(plain), 2);
    EXPECT_EQ(plain.Items<AudioSettings>().size(), 1u);
    // Items are filtered by the storage's class: of the two in the file, one is a SettingsModule.
    EXPECT_EQ(Storage<SettingsModule>("Secret.zs", TextCatalog::StreamingAssets, true).items().size(), 1u);
    EXPECT_THROW(plain.Apply(), std::logic_error);

    Ship("Data/Plain.zs", "{items:{}}");
    // The file has changed on disk, but the items in memory stay until Load is called.
    EXPECT_EQ(plain.items().size(), 2u);
    plain.Load();
    EXPECT_EQ(plain.items().size(), 0u);
}

TEST_F(StorageTest, OffTheMainThreadLoadingWaitsForTheFirstAccess)
{
    Ship("Data/Plain.zs", twoItems);
    // Makes the test's own thread the main one, so that the thread started by async counts as
    // another.
    Utils::SetMainThread();
    auto storage = std::async(std::launch::async, [] { return Storage<>("Plain.zs"); }).get();
    // Iterating does not trigger the delayed load and finds nothing; items() does.
    EXPECT_EQ(std::ranges::distance(storage), 0);
    EXPECT_EQ(storage.items().size(), 2u);
}

TEST_F(StorageTest, AMissingFileIsSilentAndAnUnreadableOneIsLogged)
{
    EXPECT_TRUE(Storage<>("Missing.zs", TextCatalog::StreamingAssets, true).items().empty());
    EXPECT_THAT(TakeErrors(), ElementsAre());

    Ship("Data/Plain.zs", twoItems);
    // A plain file opened as an encrypted one. Unlike the missing file above, the reads from here
    // on leave three error lines.
    EXPECT_TRUE(Storage<>("Plain.zs", TextCatalog::StreamingAssets, true).items().empty());
    EXPECT_TRUE(Storage<>("Plain.zs", TextCatalog::EditorDefaultResources).items().empty());
    EXPECT_EQ(TextData::LoadText("Data", "."), "");
    EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(StorageTest, ADamagedFileCostsOneLineThatNamesIt)
{
    // Each case pairs the stored text with the number of items that survive. In the last one the
    // encryption is right and two types are unknown, so one item of three remains.
    const std::pair<std::string, std::size_t> cases[] = {
        {std::string(200'000, '{'), 0},
        {"not Base64", 0},
        {CryptUtils::Encrypt(twoItems, "another phrase"), 0},
        {CryptUtils::Encrypt("{items:{ {type:Zerith.Content.AudioSettings}, {type:Gone}, {type:Gone} }}",
                             "Gf2hHa1JaX3eGy3Lc8At"),
         1},
    };
    for (const auto& [stored, count] : cases)
    {
        Ship("Data/Damaged.zs", stored);
        Storage<> storage("Damaged.zs", TextCatalog::StreamingAssets, true);
        EXPECT_EQ(storage.items().size(), count);
        // Asked twice, because a failed load must not be repeated or logged again. The two unknown
        // types also share a single line.
        EXPECT_EQ(storage.items().size(), count);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The content file Data/Damaged.zs"))) << stored.substr(0, 20);
    }
}

TEST_F(StorageTest, ANameCannotLeadOutOfItsFolder)
{
    // The targets exist, so an empty result means that the name was refused, not that the file was
    // absent; a missing file would log nothing.
    Ship("secret", "text");
    Ship("Data/file", "text");
    for (const std::string& name :
         {std::string("../secret"), (dataFolder / "secret").string(), std::string("file\0.zs", 8)})
        EXPECT_EQ(TextData::LoadText("Data", name), "") << name;
    EXPECT_EQ(TextData::LoadText("Data/..", "secret"), "");
    EXPECT_EQ(TakeErrors().size(), 4u);
}

TEST_F(StorageTest, AppSettingsAreTypedAndALaterKindWins)
{
    Ship("resources/AppSettings.txt",
         CryptUtils::Encrypt(
             "{strings:{name:x, both:y, none:}, bools:{on:1}, bytes:{b:ff}, integers:{both:5}, floats:{f:z}}",
             "Tn4kVb7QpRw2Ls9Hc6Md"));
    const AppSettings& settings = AppSettings::Load();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"z\"")));
    // "both" is given as a string and as an integer. The integer, read later, takes the key over,
    // so asking for a string gives a blank.
    EXPECT_EQ(settings.Get<int>("both"), 5);
    EXPECT_EQ(settings.Get<std::string>("both"), "");
    // The entry without a value, the string "both" and the float that could not be read are gone
    // from the text.
    EXPECT_EQ(
        Serializator::ToTextData(AppSettings::Load()),
        R"( { "type":"Hexpop.AppSettings", "strings":{ "name":"x" }, "bools":{ "on":"1" }, "bytes":{ "b":"FF" }, )"
        R"("integers":{ "both":"5" }, "longs":{  }, "floats":{  } })");
}

}
}
