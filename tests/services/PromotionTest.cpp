/*
 * Checks the panel that promotes another app, from the download of its list to the tap that opens
 * the store. A small local server hands out the lists, good and bad, and Download points the
 * manager at it and waits for the card. What a tap opens is read from the fixture's list of
 * addresses. The last test uses the sandbox's own list and follows the trailer through changes of
 * page.
 */
#include "ServicesTest.h"
#include "engine/platform/Config.h"
#include "services/adverts/AdvertsSettings.h"
#include "services/promotion/MyInhouseAdManager.h"
#include "services/promotion/VideoPlayer.h"
#include "support/engine/LoopbackServer.h"

#include <fmt/core.h>

namespace Hexpop
{

namespace
{

std::string Entry(std::string_view package, std::string_view trailer = "https://example.com/trailer")
{
    // Doubled braces print as single ones. The values go in unescaped, so they must not hold
    // quotes or backslashes.
    return fmt::format(R"({{"youtubeURL": "{}", "appName": "App", "package": "{}"}})", trailer, package);
}

class PromotionTest : public ServicesTest
{
protected:
    static constexpr std::string_view card = "Launcher/Promotion/Card";

    // Downloads anew, and runs to just beyond the time limit. The server needs real time, which frames do not take.
    static void Download(const std::string& address)
    {
        const auto manager = MyInhouseAdManager::Instance();
        manager->infoDownUrl = address;
        manager->firstDelay = 0;
        manager->DownloadInfo();
        // Ends as soon as the card is up. Otherwise it runs eleven seconds of game time, with at
        // most 220 milliseconds of real time for the server.
        for (int second = 0; second < 11 && !IsUp(card); ++second)
        {
            RunSeconds(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
};

TEST_F(PromotionTest, OnlyASafeEntryOfAnotherAppIsPromoted)
{
    // Only the last entry is fit. The others fail by being the game itself, by signs that would
    // alter the store address, by a trailer without https and by an empty package.
    const LoopbackServer server(200, fmt::format("[{},{},{},{},{}]", Entry("com.example.hexpop"), Entry("a&b=c"),
                                                 Entry("com.example.plain", "http://example.com"), Entry(""),
                                                 Entry("com.example.Other_2")));
    LaunchToMenu(sandbox);
    // Repeated so that a choice which sometimes fell on an unfit entry would show. Each tap hides
    // the card again, without which the next Download would return at once.
    for (int choice = 0; choice < 8; ++choice)
    {
        Download(server.address());
        ASSERT_TRUE(Driver::Tap(Scene::Find(card)));
        EXPECT_FALSE(IsUp(card));
    }
    EXPECT_THAT(opened, testing::Each("market://details?id=com.example.Other_2"));
    // Each also accepts an empty list, so the number of opened addresses has to be checked as
    // well.
    EXPECT_EQ(opened.size(), 8);
}

TEST_F(PromotionTest, ABadListLeavesThePanelHidden)
{
    struct Case
    {
        int status;
        std::string body;
        std::string_view logged;
    };
    const std::string good = "[" + Entry("com.example.other") + "]";
    // The bodies fail in different ways: too long, empty, cut off inside the trailer's address, an
    // object where a list is due, entries of the wrong type, and lists nested 50,000 deep. An
    // empty third field means that no line with the prefix may be logged.
    const std::vector<Case> cases{
        {404, good, "www.isNetworkError"},      {200, good + std::string(2'000'000, ' '), "www.isNetworkError"},
        {200, "", "result == IsNullOrEmpty"},   {0, good, ""},
        {200, good.substr(0, 40), ""},          {200, Entry("com.example.other"), ""},
        {200, R"([{"package": 5}, null])", ""}, {200, std::string(50'000, '[') + std::string(50'000, ']'), ""}};
    LaunchToMenu(sandbox);
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.body.substr(0, 60));
        // The count below is for one row, so the lines of the rows before must go.
        logLines.clear();
        const LoopbackServer server(row.status, row.body);
        Download(server.address());
        EXPECT_EQ(server.requestCount(), 1);
        EXPECT_FALSE(IsUp(card));
        EXPECT_EQ(Logged(fmt::format("IDownLoadInfo  {}", row.logged)), row.logged.empty() ? 0 : 1);
    }
}

TEST_F(PromotionTest, OfflineNoRequestIsMadeEvenWithAnAddress)
{
    // The list is a good one, so a request, if made, would be counted and could bring up the card.
    const LoopbackServer server(200, "[" + Entry("com.example.other") + "]");
    LaunchToMenu();
    Download(server.address());
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_FALSE(IsUp(card));
}

TEST_F(PromotionTest, ANewTrailerComesWithAReturnToThePageAndAllEndsAtAPageChangeWithoutAdverts)
{
    int trailers = 0;
    LaunchToMenu(sandbox);
    const auto player = MyInhouseAdManager::Instance()->player;
    MyInhouseAdManager::Instance()->miniDelay = 4;
    player->onUrlReady.Add([&](const std::string&) { ++trailers; });
    RunSeconds(10);
    EXPECT_TRUE(IsUp(card));
    EXPECT_EQ(trailers, 1);

    ASSERT_TRUE(Press("Launcher/Buttons/Upgrade"));
    EXPECT_FALSE(player->isPlaying());
    PressBack();
    EXPECT_TRUE(IsUp(card));
    // Returning to the page is enough for a second trailer: Press and PressBack together run
    // little more than a second.
    EXPECT_EQ(trailers, 2);

    // The refresh passes the panel by: it goes with the next change of page.
    AdvertsSettings::Current().SetADsEnabled(false);
    RefreshUI();
    RunSeconds(1);
    EXPECT_TRUE(IsUp(card));
    ASSERT_TRUE(Press("Launcher/Buttons/Upgrade"));
    PressBack();
    EXPECT_FALSE(IsUp(card) || player->isPlaying());
}

}

}
