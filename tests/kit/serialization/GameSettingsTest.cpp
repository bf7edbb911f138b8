/*
 * Checks that settings survive on disk: what is written and when, and what happens when a write
 * fails, the process dies or the file is damaged. The fixture keeps two views apart: Load gives
 * the running settings, which save themselves as frames pass, while Open reads the file anew, so
 * StoredCoins tells what is really stored. Purse is the module whose value and counters most tests
 * follow. Tests that expect errors collect them with TakeErrors, and a file must be in place
 * before the first Load, which reads it.
 */
#include "kit/serialization/GameSettings.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Folders.h"
#include "kit/serialization/AudioSettings.h"
#include "kit/serialization/SerializableReport.h"
#include "kit/serialization/SerializationTables.h"
#include "kit/serialization/Serializator.h"
#include "kit/utilities/crypt/CryptUtils.h"
#include "kit/utilities/text/Strings.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>

namespace Zerith
{
namespace
{

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Counts how often it is started and written, and can be made to fail while it is written.
struct Purse : SettingsModule
{
    void Initialize() override { ++initializations; }

    void Serialize(Writer& writer) const override
    {
        // Counts attempts: it goes up before the throw, and also when the disk later refuses the
        // data.
        ++writes;
        if (broken)
            throw std::runtime_error("cannot write");
        writer.Write("coins", coins);
    }

    void Deserialize(const Reader& reader) override { reader.Read("coins", coins); }

    int coins = 0;
    int initializations = 0;
    mutable int writes = 0;
    bool broken = false;
};

// Stands for a full disk, which unlike permissions also stops root.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Going over the limit raises a signal that by default ends the process. Once it is
        // ignored, the write itself fails with "File too large".
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit is lowered. The hard one stays, so the destructor may raise the
        // limit again without special rights.
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before;
};

class GameSettingsTest : public EngineTest
{
protected:
    GameSettingsTest()
    {
        // A type name in a file can be turned into a module only if it is registered, so this
        // comes before any file is opened.
        RegisterSerializables(Serialization::Serializables());
        RegisterSerializables({SerializableType::Of<Purse>("Purse")});
    }

    std::shared_ptr<GameSettings> Open() const { return GameSettings::Open({path, &key}); }
    std::string Encrypted(std::string_view text) const { return CryptUtils::Encrypt(text, key); }
    // Reads the file into new settings, so neither the running purse nor its counters are touched.
    int StoredCoins() const { return Open()->GetModule<Purse>()->coins; }

    // Running settings whose file holds 5 coins.
    Ref<Purse> Start()
    {
        // Written before Load, which reads the file only on its first call.
        Files::Replace(path, Encrypted("{modules:{{type:Purse, coins:5}}}"));
        GameSettings::Load(GameSettings::PassPhrase()).Initialize();
        return GameSettings::Load().GetModule<Purse>();
    }

    static void SetCoins(const Ref<Purse>& purse, int coins)
    {
        purse->coins = coins;
        // coins is a plain field, so the settings learn of a change only through this call.
        purse->SetDirty();
    }

    const fs::path path = dataFolder / "GameSettings.zs";
    const CryptKey& key = CryptKey::Get(GameSettings::PassPhrase());
};

TEST_F(GameSettingsTest, TheFileIsExactToTheSpaceAndPrivate)
{
    const auto settings = Open();
    // The texts are compared to the space, including the one before the opening brace and the two
    // inside an empty dictionary.
    EXPECT_EQ(Serializator::ToTextData(settings->GetModule<AudioSettings>()),
              R"( { "type":"Zerith.Content.AudioSettings", "sounds":"1" })");
    // Sounds are on already, and setting the same value is no change.
    settings->GetModule<AudioSettings>()->SetSoundsEnable(true);
    EXPECT_FALSE(settings->isDirty());

    ASSERT_TRUE(settings->Save());
    // The phrase is spelled out instead of taken from PassPhrase, so a change of the phrase fails
    // here. Files saved under another phrase cannot be read.
    EXPECT_EQ(CryptUtils::Decrypt(Files::Read(path), "Tn4kVb7QpRw2Ls9Hc6Md"),
              R"( { "type":"Zerith.Serialization.GameSettings", "modules":{ )"
              R"({ "type":"Zerith.Content.AudioSettings", "sounds":"1" } }, "dictionary":{  } })");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(GameSettingsTest, WritesOnceAfterEachFrameWithAChange)
{
    const Ref<Purse> purse = Start();
    EXPECT_EQ(purse->initializations, 1);
    RunFrames(3);
    EXPECT_EQ(purse->writes, 0);

    // Ten changes before the next frame lead to one write, and it holds the last of them.
    for (int coins = 1; coins <= 10; ++coins)
        SetCoins(purse, coins);
    RunFrames(3);
    EXPECT_EQ(purse->writes, 1);
    EXPECT_EQ(StoredCoins(), 10);

    const auto report = std::dynamic_pointer_cast<SerializableReport>(Reporter::GetReport("Game Settings"));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->GetEntry().childs.at(1).ToString(), "modules:  (+1)");
}

TEST_F(GameSettingsTest, SavesOnFocusLossAndOnQuitting)
{
    const Ref<Purse> purse = Start();
    SetCoins(purse, 6);
    // The file is written within this call; no frame runs before the check.
    Application::SetFocused(false);
    EXPECT_EQ(StoredCoins(), 6);

    SetCoins(purse, 7);
    Engine::Shutdown();
    EXPECT_EQ(StoredCoins(), 7);
}

// On the real clock: the virtual one waits for every write.
TEST(GameSettingsInRealTime, FramesGoOnWhileTheDiskIsBusyAndQuittingWritesTheNewest)
{
    ASSERT_FALSE(Clock::IsVirtual());
    const TemporaryFolder folder;
    Folders::SetData(folder.path());
    RegisterSerializables(Serialization::Serializables());
    GameSettings& settings = GameSettings::Load(GameSettings::PassPhrase());
    settings.Initialize();

    // A write waits for this lock.
    const int lock = open(folder.path().c_str(), O_RDONLY);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    for (const char* value : {"first", "second", "newest"})
    {
        settings.Set("key", value);
        Engine::Step(0);
        // The step has returned although nothing could be written, and the settings still count as
        // unsaved.
        EXPECT_TRUE(settings.isDirty());
    }
    // Closing gives up the lock. It has to come before Shutdown, whose last write needs the lock
    // too.
    close(lock);

    Engine::Shutdown();
    const SettingsFile file(folder.path() / GameSettings::fileName, &CryptKey::Get(GameSettings::PassPhrase()));
    EXPECT_EQ(GameSettings::Open(file)->Get("key"), "newest");
}

TEST_F(GameSettingsTest, ClearKillsTheModulesAndIsSaved)
{
    const Ref<Purse> purse = Start();
    // Load returns the running settings whatever phrase it is given later.
    GameSettings& settings = GameSettings::Load("a later phrase is ignored");
    settings.Set("price", "1");
    settings.Clear();
    RunFrames(2);

    EXPECT_FALSE(purse);
    EXPECT_EQ(settings.Get("price"), "");
    // The old purse is gone, so this is a new one, started once and holding 0 coins instead of 5.
    EXPECT_EQ(settings.GetModule<Purse>()->initializations, 1);
    EXPECT_EQ(StoredCoins(), 0);
}

TEST_F(GameSettingsTest, AFullDiskKeepsTheOldFileAndIsRetried)
{
    const Ref<Purse> purse = Start();
    int told = 0;
    GameSettings::Load().onSavingFails.Add([&told] { ++told; });
    {
        // 16 bytes are fewer than the encrypted file needs, so each write fails until the scope
        // ends.
        const FileSizeLimit limit(16);
        SetCoins(purse, 6);
        RunSeconds(12);
    }
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(told, 1);
    // Three tries fit into the 12 seconds, and the next comes within the 5 that follow. Only the
    // first failure of the run is reported.
    EXPECT_EQ(purse->writes, 3);
    EXPECT_EQ(StoredCoins(), 5);

    RunSeconds(5);
    EXPECT_EQ(StoredCoins(), 6);

    // A new run of failures is told again, and what it costs on quitting.
    const FileSizeLimit limit(16);
    SetCoins(purse, 7);
    RunFrames(2);
    EXPECT_EQ(told, 2);
    Application::onQuit()();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("File too large"),
                                          HasSubstr("The progress since the last save is lost. Cannot write")));
    // Three failed tries, the one that succeeded, the failed one for 7 coins and the last one on
    // quitting make 6.
    EXPECT_EQ(purse->writes, 6) << "quitting tries once more";
}

TEST_F(GameSettingsTest, AKillWhileSavingLeavesTheOldFileOrTheNew)
{
    constexpr int kills = 50;
    // The coins of the last save that the child has seen through.
    void* const shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic<int>& saved = *new (shared) std::atomic<int>(0);
    const auto saveForEver = [&] {
        GameSettings& settings = GameSettings::Load(GameSettings::PassPhrase());
        const Ref<Purse> purse = settings.GetModule<Purse>();
        // The number is published only after Save has returned. A kill between the two leaves a
        // file that is one ahead of saved.
        for (++purse->coins; settings.Save(); ++purse->coins)
            saved = purse->coins;
        // Leaves at once, so the child does not go on to run the rest of the tests or the parent's
        // clean-up.
        std::_Exit(1);
    };

    // Starts from the default seed, so each run of the test uses the same delays.
    std::minstd_rand random;
    int killsInMidWrite = 0;
    for (int round = 0, stored = 0; round < kills; ++round)
    {
        // Set back to what the file holds before the fork, so that a different number means that
        // the new child has saved.
        saved = stored;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            saveForEver();

        int status = 0;
        // Waits for the first save. As long as the child runs, waitpid returns 0 here; a child
        // that has ended fails the test instead of hanging it.
        for (; saved == stored; std::this_thread::sleep_for(std::chrono::microseconds(200)))
            ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the child could not save";
        // Up to 3 milliseconds more, so that the kills fall on different moments of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        kill(child, SIGKILL);
        waitpid(child, &status, 0);

        // A temporary file left behind shows that the kill struck during a write. It must be
        // looked for before StoredCoins, because opening the settings removes it.
        killsInMidWrite += fs::exists(path.string() + ".tmp");
        stored = StoredCoins();
        // If 7 was the last number published, the file holds 7, or 8 if the kill came before 8 was
        // published.
        ASSERT_THAT(stored, testing::AnyOf(saved.load(), saved + 1)) << "after kill " << round;
    }
    RecordProperty("killsInMidWrite", killsInMidWrite);
    // Without a single kill during a write, the rounds above would have proved nothing.
    EXPECT_GT(killsInMidWrite, 0);
    EXPECT_FALSE(fs::exists(path.string() + ".bad"));
}

// A restore from a backup while the game runs moves the folder aside and puts a copy in its place, where another copy
// of the game may then start.
TEST_F(GameSettingsTest, NothingIsSavedIntoAFolderThatAnotherCopyHolds)
{
    Folders::HoldData();
    const Ref<Purse> purse = Start();
    const TemporaryFolder backups;
    // The held lock goes with the moved folder, as it belongs to the opened file and not to its
    // path. The copy has a new lock file that nobody holds, which is why the flock below succeeds.
    // A rename works only within one file system.
    fs::rename(dataFolder, backups.path() / "aside");
    fs::copy(backups.path() / "aside", dataFolder, fs::copy_options::recursive);
    const fs::path lockFile = dataFolder / ".lock";
    const int otherCopy = open(lockFile.c_str(), O_RDONLY);
    ASSERT_EQ(flock(otherCopy, LOCK_EX | LOCK_NB), 0);

    int told = 0;
    GameSettings::Load().onSavingFails.Add([&told] { ++told; });
    SetCoins(purse, 6);
    RunSeconds(12);
    // Reading needs no hold on the folder, only saving does.
    EXPECT_EQ(StoredCoins(), 5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The data folder " + dataFolder.string() +
                                                    " is in use by another copy of the game")));
    EXPECT_EQ(told, 1);

    // Once the other copy has ended, this one holds the folder before it saves there.
    close(otherCopy);
    RunSeconds(6);
    EXPECT_EQ(StoredCoins(), 6);
    const int later = open(lockFile.c_str(), O_RDONLY);
    // A further descriptor is refused, so the game took the lock on the new folder before it saved
    // there.
    EXPECT_NE(flock(later, LOCK_EX | LOCK_NB), 0);
    close(later);
}

TEST_F(GameSettingsTest, AModuleThatFailsToWriteFailsTheSave)
{
    const Ref<Purse> purse = Start();
    purse->broken = true;
    // The exception does not leave Save. It becomes a false result and one reported error, the
    // settings stay dirty, and the file keeps its 5 coins.
    EXPECT_FALSE(GameSettings::Load().Save());
    EXPECT_TRUE(GameSettings::Load().isDirty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot write")));
    EXPECT_EQ(StoredCoins(), 5);
}

TEST_F(GameSettingsTest, EveryDamagedFileIsKeptAndWhatCanBeReadIsUsed)
{
    const std::string modules = "{modules:{{type:Purse, coins:5}}, ";
    // The long filler comes after the modules, which leaves room for damage that does not touch
    // the coins.
    const std::string good = Encrypted(modules + "dictionary:{filler:" + std::string(80, 'x') + "}}");
    std::string garbled = good;
    // Another letter that is still valid Base64, so the text decodes but its content is wrong. The
    // position lies behind the modules, so 5 coins can still be read.
    garbled[100] = garbled[100] == 'A' ? 'B' : 'A';

    // The number is what the purse must hold afterwards: 5 where its entry could still be read in
    // full, 0 where the file gives nothing usable or, as with 5x, the number itself is broken.
    const std::pair<std::string, int> cases[] = {
        {good.substr(0, good.size() / 2), 0},
        {garbled, 5},
        {"not Base64", 0},
        {CryptUtils::Encrypt(modules + "}", "another phrase"), 0},
        {Encrypted("no structure"), 0},
        {Encrypted(std::string(300, '{')), 0},
        {Encrypted(modules + "dictionary:{cut:"), 5},
        {Encrypted("{modules:{{type:FromANewerVersion}, {type:Purse, coins:5}}}"), 5},
        {Encrypted("{modules:{{type:Purse, coins:5x}}}"), 0},
    };
    for (const auto& [stored, coins] : cases)
    {
        Files::Replace(path, stored);
        const auto settings = Open();
        const auto errors = TakeErrors();
        // One line, which names the file, and quotes no noise.
        EXPECT_THAT(errors, ElementsAre(HasSubstr(path.string() + " could not be read in full"))) << stored;
        EXPECT_TRUE(errors.empty() || ToPrintable(errors[0]) == errors[0]) << errors[0];
        // Damage makes the settings dirty, so the sound replacement is written even if nothing
        // changes.
        EXPECT_TRUE(settings->isDirty() && settings->Save());
        EXPECT_EQ(StoredCoins(), coins) << stored;
        EXPECT_THAT(TakeErrors(), ElementsAre()) << "the new file is sound";
    }
    for (int number = 1; const auto& [stored, coins] : cases)
    {
        // The nine files are kept in the order of the cases: .bad, then .bad.2 up to .bad.9. None
        // replaces an earlier one.
        EXPECT_EQ(Files::Read(path.string() + (number == 1 ? ".bad" : fmt::format(".bad.{}", number))), stored);
        ++number;
    }
}

TEST_F(GameSettingsTest, AFileThatCannotBeReadIsNoDamageAndIsLeftAlone)
{
    // Unlike a file without permissions, this stops root too.
    fs::create_directories(path);
    EXPECT_THAT([] { GameSettings::Load(GameSettings::PassPhrase()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(path.string() + ", which is not a regular file")));
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_FALSE(fs::exists(path.string() + ".bad"));

    fs::remove(path);
    // The failed Load left no settings behind, so this one starts afresh. A file that is absent is
    // no damage, hence not dirty.
    EXPECT_FALSE(GameSettings::Load(GameSettings::PassPhrase()).isDirty()) << "nothing was loaded before";
}

TEST_F(GameSettingsTest, AHugeFileIsDamagedUnreadAndWhatAKillLeftIsRemoved)
{
    Files::Replace(path, "");
    // Enlarging leaves a hole instead of written data, so this tebibyte takes hardly any room on
    // file systems with sparse files.
    fs::resize_file(path, std::uintmax_t{1} << 40);
    Files::Replace(path.string() + ".tmp", "left by a kill");

    EXPECT_TRUE(Open()->isDirty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be read in full (it holds more than")));
    // The whole size is there, so the file was set aside by a rename and not read into a copy.
    EXPECT_EQ(fs::file_size(path.string() + ".bad"), std::uintmax_t{1} << 40);
    EXPECT_FALSE(fs::exists(path.string() + ".tmp"));
}

// What is beside the file that a link leads to is not the game's, until that file has been read as a save.
TEST_F(GameSettingsTest, ThroughALinkNothingIsTouchedBesideAFileThatIsNoSave)
{
    const fs::path documents = dataFolder / "documents";
    fs::create_directories(documents);
    const std::pair<std::string, bool> cases[] = {
        {Encrypted("{modules:{{type:Purse, coins:5}}}"), true},
        {"my notes", false},
    };
    for (const auto& [content, isASave] : cases)
    {
        Files::Replace(documents / "notes.txt", content);
        Files::Replace(documents / "notes.txt.tmp", "a draft");
        // The relative target is resolved from the folder of the link, not from the working
        // directory.
        fs::create_symlink("documents/notes.txt", path);

        EXPECT_EQ(Open()->isDirty(), !isASave);
        EXPECT_EQ(fs::exists(documents / "notes.txt.tmp"), !isASave) << content;
        EXPECT_EQ(Files::Read(documents / "notes.txt"), content);
        if (!isASave)
        {
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is kept as GameSettings.zs.bad")));
            EXPECT_EQ(Files::Read(documents / "notes.txt.tmp"), "a draft");
            // The link itself was set aside, while the file that it leads to stays in place with
            // its content.
            EXPECT_TRUE(fs::is_symlink(path.string() + ".bad"));
        }
        // Removes the link and not its target. If the link has already been set aside, nothing is
        // there, which is no error.
        fs::remove(path);
    }
}

TEST_F(GameSettingsTest, AFileThatCannotBeSetAsideIsNotReplaced)
{
    // A file name has at most 255 bytes: here ".tmp" and ".bad" fit, but ".bad.2" does not.
    const fs::path cramped = dataFolder / std::string(251, 'n');
    Files::Replace(cramped, "damaged");
    // With .bad taken, the next name would be .bad.2, and 251 plus 6 is 257 bytes. The temporary
    // file would fit, so the save fails only because the damaged file cannot be set aside.
    fs::copy(cramped, cramped.string() + ".bad");

    const auto settings = GameSettings::Open({cramped, &key});
    EXPECT_FALSE(settings->Save());
    EXPECT_EQ(Files::Read(cramped), "damaged");
    EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(GameSettingsTest, EmptyElementsAreSkippedAndAreNoDamage)
{
    // The lone colon and the word without a value are passed over. Of the two values for a, the
    // later one wins.
    Files::Replace(path, Encrypted("{modules:{:, {type:Purse, coins:5}}, dictionary:{loose, a:1, b:2, a:3}}"));
    const auto settings = Open();
    settings->Set("", "ignored");
    EXPECT_FALSE(settings->isDirty());
    EXPECT_THAT(Serializator::ToTextData(settings),
                HasSubstr(R"("modules":{ { "type":"Purse", "coins":"5" } }, "dictionary":{ "a":"3", "b":"2" })"));
}

TEST_F(GameSettingsTest, AModuleThatFailsToStartIsNotKept)
{
    struct Unready : Purse
    {
        void Initialize() override { throw std::runtime_error("cannot start"); }
    };
    const auto settings = Open();
    // The failure reaches the caller as an empty Ref and one reported error. The module must not
    // remain in the list, or it would be stored.
    EXPECT_FALSE(settings->GetModule<Unready>());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot start")));
    EXPECT_THAT(Serializator::ToTextData(settings), HasSubstr(R"("modules":{  })"));
}

}
}
