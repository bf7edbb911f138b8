/*
 * Feeds small YAML files to ConvertData and ConvertLanguages and checks the text they produce.
 * Convert writes the files into the test's data folder, runs one converter over their paths and
 * returns the products by path; a mistake comes out of it as a ContentError.
 */
#include "content/converters/DataConverters.h"
#include "engine/core/Files.h"
#include "kit/serialization/StorageFile.h"
#include "kit/utilities/crypt/CryptUtils.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

#include <map>

namespace Hexpop::Content
{
namespace
{

using namespace Zerith;
using testing::HasSubstr;
using Texts = std::map<std::string, std::string>;

class DataConvertersTest : public EngineTest
{
protected:
    Texts Convert(decltype(ConvertData) convert, const Texts& files) const
    {
        std::vector<std::filesystem::path> sources;
        // The map is sorted, so the converter gets its sources in the order of their paths,
        // however a test lists them.
        for (const auto& [path, text] : files)
            Files::Replace(sources.emplace_back(dataFolder / path), text);
        Texts products;
        for (const Product& product : convert(sources))
            products[product.path] = product.bytes;
        return products;
    }
};

TEST_F(DataConvertersTest, DataFilesAreJoinedAndEncryptedOnRequest)
{
    Texts products =
        Convert(ConvertData, {{"data/Store.yaml", R"(items: [{type: A, on: true, at: [1x2, 'a "b"'], no: }])"},
                              {"data/Missions/1.yaml", "items: [{type: First}]"},
                              {"data/Missions/2.yaml", "encrypted: true\nitems: [{type: Second}]"}});
    // The two files in the Missions folder become one product, and Store.yaml becomes the other.
    EXPECT_EQ(products.size(), 2u);
    // Values are written as quoted text: `true` becomes "1", a key without a value becomes "", and
    // quotes inside a value are escaped.
    EXPECT_EQ(products["Data/Store.zs"], R"( { "type":"Zerith.Serialization.Storage", "items":{ )"
                                         R"({ "type":"A", "on":"1", "at":{ "1x2", "a \"b\"" }, "no":"" } } })");
    // Only the second file asks for encryption, yet the whole joined product is encrypted, with
    // the items in the order of the file names.
    EXPECT_THAT(CryptUtils::Decrypt(products["Data/Missions.zs"], StorageFile::PassPhrase()),
                HasSubstr(R"("items":{ { "type":"First" }, { "type":"Second" } })"));
}

TEST_F(DataConvertersTest, LanguagesAreListedWithEnglishFirst)
{
    // In a language file `true` is a word like any other and stays "true", where ConvertData would
    // make it "1".
    Texts products = Convert(ConvertLanguages, {{"languages/Dutch/a.yaml", "yes: waar"},
                                                {"languages/English/a.yaml", "yes: true"},
                                                {"languages/English/b.yaml", "Pages/level: Level {0}"}});
    // By name alone, Dutch would come first.
    EXPECT_EQ(products["Languages/list.ini"], "English, Dutch");
    EXPECT_THAT(products["Languages/English.json"],
                HasSubstr(R"("content":{ "yes":"true", "Pages/level":"Level {0}" })"));
}

TEST_F(DataConvertersTest, AMistakeNamesItsFileAndLine)
{
    const std::pair<decltype(&ConvertData), Texts> cases[] = {
        {ConvertData, {{"data/x.yaml", "items:\n  - ID: untyped"}}},
        {ConvertData, {{"data/x.yaml", "items:\n  - {type: A, text: a\\nb}"}}},
        {ConvertData, {{"data/x.yaml", "items: []\nencrypt: true"}}},
        {ConvertLanguages, {{"languages/English/a.yaml", "key: 1"}, {"languages/English/x.yaml", "other: 1\nkey: 2"}}},
    };
    for (const auto& mistake : cases)
    {
        EXPECT_THAT([&] { Convert(mistake.first, mistake.second); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("x.yaml:2")));
    }
}

}
}
