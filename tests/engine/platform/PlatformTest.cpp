/*
 * Tests the services between the game and the system: preferences, file replacement, the content
 * index, the data folder, input and opening addresses. Most tests put files into the fixture's
 * data folder, or feed events, and then look at what the public functions report. Preferences are
 * written when frames run and dropped by Reload, so a test that wants to see them come back from
 * disk needs both, in that order. Errors are checked through the fixture's log.
 */
#include "engine/core/Files.h"
#include "engine/platform/ContentIndex.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Url.h"
#include "support/engine/EngineTest.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <csignal>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace Vantra
{
namespace
{

using PlatformTest = EngineTest;

TEST_F(PlatformTest, PrefsSurviveARestart)
{
    const std::string awkward = "a \"quoted\": line\nand ü";
    Prefs::SetString("Music Volume: 1", awkward);
    Prefs::SetFloat("float", 0.1f);
    RunFrames();
    Prefs::Reload();

    EXPECT_EQ(Prefs::GetString("Music Volume: 1"), awkward);
    EXPECT_EQ(Prefs::GetFloat("float"), 0.1f);
    // The stored 0.1 is no whole number, so asking for an integer gives the default.
    EXPECT_EQ(Prefs::GetInt("float", 3), 3);
}

TEST_F(PlatformTest, DamagedPrefsGiveDefaults)
{
    // In order: a quote that is never closed, a list in place of a map, a list as a value, an
    // alias within its own anchor, and bytes that are not UTF-8. Each must give the default and
    // not throw.
    for (const char* damaged : {"\"count\": \"4", "- 1\n- 2", "count: [1]", "count: &a [*a]", "\xFF\xFE\x01"})
    {
        Files::Replace(dataFolder / "prefs.yaml", damaged);
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("count", 9), 9) << damaged;
    }
}

TEST_F(PlatformTest, PrefsWithAnAliasAreDamagedAndNothingIsExpanded)
{
    // The game never writes an alias. Were this one read, the one below would take all the memory there is.
    Files::Replace(dataFolder / "prefs.yaml", "music: &volume \"1\"\nsounds: *volume\n");
    Prefs::Reload();
    ASSERT_FALSE(Prefs::HasKey("sounds"));

    // 400 bytes that stand for a billion values: each list holds the one before ten times.
    std::string bomb = "l0: &l0 [x, x, x, x, x, x, x, x, x, x]\n";
    // Every level multiplies by ten: l0 holds 10 values, l1 holds 100 and l8 a full 1,000,000,000.
    for (int level = 1; level <= 8; ++level)
    {
        const std::string before = fmt::format("*l{}", level - 1);
        bomb += fmt::format("l{0}: &l{0} [{1}]\n", level, fmt::join(std::vector(10, before), ", "));
    }
    Files::Replace(dataFolder / "prefs.yaml", bomb);
    Prefs::Reload();
    // Clearing the log after Reload still leaves the message to be seen, because the file is read
    // at the first lookup. The second lookup adds no further line.
    logLines.clear();
    EXPECT_EQ(Prefs::GetInt("l0", 9), 9);
    EXPECT_FALSE(Prefs::HasKey("l8"));
    EXPECT_THAT(logLines, testing::ElementsAre(testing::HasSubstr("prefs.yaml:2: an alias")));

    // A fresh start, which is kept.
    Prefs::SetInt("count", 4);
    RunFrames();
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("count"), 4);
}

TEST_F(PlatformTest, AKeyGivenTwiceIsFoundAmongManyPrefs)
{
    // Far more keys than the game ever writes: they take moments to read, and the one given twice among them is found.
    constexpr int keys = 100000;
    std::string many;
    for (int key = 0; key < keys; ++key)
        many += fmt::format("\"key {}\": \"{}\"\n", key, key);
    Files::Replace(dataFolder / "prefs.yaml", many);
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt(fmt::format("key {}", keys - 1)), keys - 1);

    Files::Replace(dataFolder / "prefs.yaml", many + "\"key 0\": \"again\"\n");
    Prefs::Reload();
    logLines.clear();
    EXPECT_FALSE(Prefs::HasKey("key 1"));
    EXPECT_THAT(logLines, testing::ElementsAre(
                              testing::HasSubstr(fmt::format("prefs.yaml:{}: 'key 0' is given twice", keys + 1))));
}

TEST_F(PlatformTest, AFailedReplacementLeavesTheOldFile)
{
    const auto path = dataFolder / "save";
    Files::Replace(path, "old");

    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    // The old content of 3 bytes fits under this limit, the new one of 15 does not, so writing
    // fails partway as it might on a full disk.
    const rlimit tight{4, original.rlim_max};
    // By default this signal ends the process; ignored, it leaves the write to fail with an error
    // that Replace can throw.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(Files::Replace(path, "too long to fit"), std::system_error);
    // The limit holds for the whole process, so it is lifted again before anything else writes.
    setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_TRUE(Files::List(dataFolder, ".tmp").empty());
    EXPECT_EQ(status(path).permissions(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(PlatformTest, AReplacementThroughALinkReachesTheFileItLeadsToOnlyWhenAskedTo)
{
    constexpr auto follow = Files::Links::FollowedToAFile;
    // A save kept on another drive, through a chain of links, one of them relative.
    const auto elsewhere = dataFolder / "elsewhere";
    create_directories(elsewhere);
    Files::Replace(elsewhere / "save", "old");
    create_symlink("elsewhere/save", dataFolder / "link");
    create_symlink(dataFolder / "link", dataFolder / "save");
    // The leftover lies beside the real file, not beside the link, so RemoveLeftovers has to go
    // down the chain to find it.
    Files::Replace(elsewhere / "save.tmp", "left by a kill");

    Files::RemoveLeftovers(dataFolder / "save", follow);
    EXPECT_FALSE(exists(elsewhere / "save.tmp"));
    Files::Replace(dataFolder / "save", "new", follow);
    EXPECT_TRUE(is_symlink(dataFolder / "save"));
    EXPECT_TRUE(is_symlink(dataFolder / "link"));
    EXPECT_EQ(Files::Read(elsewhere / "save"), "new");
    EXPECT_TRUE(Files::List(dataFolder, ".tmp").empty());

    // Nothing is written to a pipe or a device, nor where a link leads to nothing.
    ASSERT_EQ(mkfifo((dataFolder / "pipe").c_str(), S_IRUSR | S_IWUSR), 0);
    // In both cases the link itself gives way to a plain file with the new content, while the pipe
    // stays a pipe and the missing target is not created.
    for (const char* target : {"pipe", "nowhere"})
    {
        remove(dataFolder / "save");
        create_symlink(target, dataFolder / "save");
        Files::Replace(dataFolder / "save", "new", follow);
        EXPECT_EQ(Files::Read(dataFolder / "save"), "new");
        EXPECT_FALSE(is_symlink(dataFolder / "save"));
    }
    EXPECT_TRUE(is_fifo(dataFolder / "pipe"));
    EXPECT_FALSE(exists(dataFolder / "nowhere"));

    // Any other file's link is replaced, and what it leads to kept as it was.
    create_symlink("elsewhere/save", dataFolder / "prefs");
    // Without the follow argument the link is not followed.
    Files::Replace(dataFolder / "prefs", "prefs");
    EXPECT_FALSE(is_symlink(dataFolder / "prefs"));
    EXPECT_EQ(Files::Read(elsewhere / "save"), "new");
}

TEST_F(PlatformTest, TheContentIndexFindsAnyChangeToAFile)
{
    const std::string built = "items: {a: 1}\n";
    ContentIndex index;
    index.Add("data.yaml", built);
    index.Save(dataFolder);
    const auto loaded = ContentIndex::Load(dataFolder);
    ASSERT_TRUE(loaded);

    // The built content has 14 bytes. The second and third cases have the same length, so only a
    // comparison of content can tell them apart; the last two differ in size, and the message
    // gives both numbers.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {built, std::nullopt},
        {"items: {a: 2}\n", "is not what was built"},
        {std::string(built.size(), '\0'), "is not what was built"},
        {built + "{", "is too long (15 of 14 bytes)"},
        {"items:", "is cut short (6 of 14 bytes)"},
    };
    for (const auto& [content, damage] : cases)
    {
        Files::Replace(dataFolder / "data.yaml", content);
        EXPECT_EQ(loaded->DamageOf(dataFolder, "data.yaml"), damage) << content;
    }
    EXPECT_EQ(loaded->DamageOf(dataFolder, "other.yaml"), "is missing");
}

// Such as a link to a font of the system, which the system's next update replaces.
TEST_F(PlatformTest, AFileJudgedByLoadingIsTakenAtAnySize)
{
    ContentIndex index;
    index.AddJudgedByLoading("fonts/face.ttf");
    index.Save(dataFolder);
    const auto loaded = ContentIndex::Load(dataFolder);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->files.at("fonts/face.ttf").IsJudgedByLoading());

    EXPECT_EQ(loaded->DamageOf(dataFolder, "fonts/face.ttf"), "is missing");
    std::filesystem::create_directory(dataFolder / "fonts");
    for (const std::string content : {"", "another face, another size"})
    {
        Files::Replace(dataFolder / "fonts/face.ttf", content);
        // For such a file only its absence counts as damage; even an empty one passes.
        EXPECT_EQ(loaded->DamageOf(dataFolder, "fonts/face.ttf"), std::nullopt) << content;
    }
}

TEST(PlatformFolders, WithoutHomeInTheEnvironmentTheSavesGoHomeAllTheSame)
{
    unsetenv("HOME");
    // The XDG rules ask for an absolute path, so a relative one counts as unset. With HOME gone as
    // well, the home folder has to come from the user database.
    setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    const passwd* const user = getpwuid(getuid());
    ASSERT_TRUE(user);
    EXPECT_EQ(Folders::Data(), std::filesystem::path(user->pw_dir) / ".local/share/hexpop");
}

TEST_F(PlatformTest, InputWithinOneFrameIsNotLost)
{
    Input::Feed::TouchDown(7, {1, 1});
    Input::Feed::TouchDown(3, {5, 5});
    Input::Feed::TouchUp(7, {2, 1});
    Input::Feed::MouseDown(MouseButton::Left);
    Input::Feed::MouseUp(MouseButton::Left);
    Input::Feed::KeyDown(Key::Escape);
    RunFrames();

    // Touch 7 went down first and so comes first, despite its higher id. It began and ended within
    // the frame, and its way from (1, 1) to (2, 1) is kept as the delta.
    const Touch tap = Input::touches().at(0);
    EXPECT_TRUE(tap.id == 7 && tap.began && tap.ended && tap.delta == Vector2::right);
    EXPECT_TRUE(Input::WasPressed(MouseButton::Left) && Input::WasReleased(MouseButton::Left));
    EXPECT_TRUE(Input::WasPressed(Key::Escape));

    Input::Feed::KeyDown(Key::Escape);
    // Touch 3 is still down from the frame before and is reported as cancelled, while touch 7,
    // which has ended, is gone. The key pressed just before the cancel is not reported.
    Input::Feed::CancelAll();
    RunFrames();
    ASSERT_EQ(Input::touches().size(), 1);
    EXPECT_TRUE(Input::touches()[0].cancelled && !Input::touches()[0].began);
    EXPECT_FALSE(Input::WasPressed(Key::Escape));
}

TEST_F(PlatformTest, OnlyKnownKindsOfAddressAreOpened)
{
    std::vector<std::string> opened;
    // The comma makes the opener record the address and then return true.
    Url::SetOpener([&](const std::string& address) { return opened.push_back(address), true; });
    for (const char* address : {"https://example.com/a", "file:///etc/passwd", "--help", "https://example.com/\nb"})
        Url::Open(address);

    // The last address has a permitted scheme but contains a line break, so it is refused like the
    // file path and the option. Each refusal logs one error, three in all.
    EXPECT_THAT(opened, testing::ElementsAre("https://example.com/a"));
    EXPECT_EQ(TakeErrors().size(), 3);
}

}
}
