/*
 * Plays the game without a window and reports the outcome as a line of JSON and an exit code.
 * Control passes from main through Run, which prepares clock, seed, folder and log, to Play, which
 * boots the game and picks one mode: a tour if a folder is named, else the monkey if it has
 * frames, else plain sessions. Choices that affect the profile are applied in a callback between
 * boot and the first frame. One Player serves all three modes, and its tally grows over the whole
 * run, so Run reads the totals at the end.
 */
#include "autoplay/driver/Driver.h"
#include "autoplay/player/Headless.h"
#include "autoplay/player/Monkey.h"
#include "autoplay/player/Player.h"
#include "autoplay/player/Tour.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "game/level/catalogue/LevelRoad.h"
#include "game/level/catalogue/LevelWorld.h"
#include "game/level/launch/InitialPoint.h"
#include "game/meta/profile/UserProfile.h"
#include "kit/ui/localization/Localization.h"

#include <CLI/CLI.hpp>

namespace Hexpop
{

namespace
{

// For the strings, the coins and the monkey's frames, empty or zero means that the option was not
// given.
struct Options
{
    GameOptions game;
    std::uint64_t seed = 1;
    int sessions = 1;
    int levelLimit = 100;
    std::string level;
    std::uint64_t monkeyFrames = 0;
    std::string tourFolder;
    std::string language;
    int coins = 0;
    bool upgrades = false;
    bool skipTutorial = false;

    void AddTo(CLI::App& commandLine)
    {
        // CLI11 takes an empty answer as consent and any other as the error message. SetUpProfile
        // relies on this check when it dereferences the result of ParseLanguage.
        const auto isLanguage = [](const std::string& name) { return ParseLanguage(name) ? "" : "is no language"; };

        commandLine.add_option("--seed", seed, "Feeds every random source");
        commandLine.add_option("--sessions", sessions, "How many sessions to play")->check(CLI::PositiveNumber);
        commandLine.add_option("--max-levels", levelLimit, "Leaves a session after this many")
            ->check(CLI::PositiveNumber);
        commandLine.add_option("--level", level, "Plays only the level with this ID, once in each session");
        commandLine.add_option("--monkey", monkeyFrames, "Acts at random for this many frames");
        commandLine.add_option("--tour", tourFolder,
                               "Saves pictures of the pages, the dialogs and play in this folder");
        commandLine.add_option("--language", language, "Such as German")->check(isLanguage);
        commandLine.add_option("--coins", coins, "Starts with this many more coins")->check(CLI::PositiveNumber);
        commandLine.add_flag("--upgrades", upgrades, "Starts with every upgrade bought");
        commandLine.add_flag("--skip-tutorial", skipTutorial, "Starts with the tutorial seen and the hints off");
        game.AddTo(commandLine);
    }
};

void SetUpProfile(const Options& options)
{
    if (!options.language.empty())
        Localization::LearnLanguage(*ParseLanguage(options.language));
    // Naming a level is enough to skip the tutorials, with or without --skip-tutorial.
    if (options.skipTutorial || !options.level.empty())
        SkipTutorials();
    if (!options.tourFolder.empty())
        Tour::SetUpProfile();
    if (options.coins > 0)
        UserProfile::Current().AddCoins(options.coins);
    if (options.upgrades)
        GrantEveryUpgrade();
}

bool LevelExists(const std::string& id)
{
    // The levels may still be loading after the launch, so frames have to pass first. If the wait
    // times out, the search still goes through what is there, and an ID not found by then counts
    // as missing.
    std::ignore = Driver::RunUntil(InitialPoint::IsLevelsLoaded);
    return std::ranges::any_of(LevelWorld::all(), [&](const LevelWorld& world) {
        return std::ranges::any_of(world.levels, [&](const auto& level) { return level->levelID == id; });
    });
}

// False as soon as one session gets stuck, without playing the rest. An unknown level throws
// before the first session; main catches that, and the JSON line is not printed.
bool PlaySessions(const Options& options, Player& player)
{
    if (!options.level.empty() && !LevelExists(options.level))
        throw std::invalid_argument("There is no level " + options.level);

    for (int session = 1; session <= options.sessions; ++session)
    {
        if (!options.level.empty())
            Prefs::SetString(LevelRoad::testLevelKey, options.level);

        // A copy, because the player keeps adding to the same totals. With 12 levels before the
        // session and 15 after it, the line printed below says 3.
        const Tally before = player.tally();
        // With a named level, the limit is one completed level, whatever --max-levels says.
        if (!player.PlaySession(options.level.empty() ? options.levelLimit : 1))
            return false;
        const Tally& after = player.tally();
        fmt::print("session {}: {} levels, {} shots, score {}, {} coins\n", session, after.levels - before.levels,
                   after.shots - before.shots, after.score - before.score, after.coins - before.coins);
    }
    return true;
}

bool RunMonkey(const Options& options, Player& player)
{
    const auto monkey = std::make_shared<Monkey>(player, options.seed);
    const bool foundWayOut = monkey->Run(options.monkeyFrames);
    // Printed before the result is returned, so a stuck run lists its presses too.
    for (const auto& [control, count] : monkey->presses())
        fmt::print("pressed {} times: {}\n", count, control);
    return foundWayOut;
}

// False when the game got stuck.
bool Play(const Options& options, Player& player)
{
    const auto tour = options.tourFolder.empty() ? nullptr : std::make_shared<Tour>(options.tourFolder, player);
    if (tour)
        tour->Watch();
    // Has to come before the launch: the player notices sessions by looking after each frame, and
    // the launch already runs frames.
    player.Watch();

    if (!LaunchHeadless(options.game.boot, [&] { SetUpProfile(options); }))
        return false;
    // Only a count above 1 overrides the tour's own, as 1 is also what the option holds when it is
    // absent.
    if (tour)
        return tour->Walk(options.game.boot.services, options.sessions > 1 ? options.sessions : Tour::defaultSessions);
    // With the monkey at work, --sessions and --max-levels have no effect.
    return options.monkeyFrames > 0 ? RunMonkey(options, player) : PlaySessions(options, player);
}

int Run(Options options)
{
    const TemporaryFolder scratch;
    // PrepareHeadless throws on an empty folder name. The options came by value, so only Run's
    // copy is filled in.
    if (options.game.dataFolder.empty())
        options.game.dataFolder = scratch.path();
    PrepareHeadless(options.game, options.seed);
    // Every build type and every machine then plays the same game.
    Application::SetDebugBuild(false);
    Application::SetSystemLanguages({"en"});

    int errors = 0;
    options.game.SetUpLog();
    // The comparison adds 1 for an error or anything above it and 0 otherwise. The listener holds
    // a reference to `errors`, so it must be gone before Run returns.
    const EventToken counter =
        Log::onMessage().Add([&](LogType type, const std::string&) { errors += type >= LogType::Error; });

    const auto player = std::make_shared<Player>(options.seed);
    const bool stuck = !Play(options, *player);
    if (stuck)
        Log::Warning("Stuck on the page '{}' in frame {}", Driver::CurrentPage(), Time::frameCount());
    // The listener is removed only after this, so errors logged while shutting down count as well.
    Engine::Shutdown();
    Log::onMessage().Remove(counter);

    const Tally& tally = player->tally();
    // Doubled braces print as single ones, and {:d} turns the bool into 0 or 1.
    fmt::print(R"({{"sessions":{},"levels":{},"shots":{},"score":{},"coins":{},"frames":{},"errors":{},"stuck":{:d}}})"
               "\n",
               tally.sessions, tally.levels, tally.shots, tally.score, tally.coins, Time::frameCount(), errors, stuck);
    return errors == 0 && !stuck ? 0 : 1;
}

}

}

int main(int argumentCount, char** arguments)
{
    try
    {
        CLI::App commandLine("Plays Hexpop without a window, through touches and keys.", "hexpop-autoplay");
        Hexpop::Options options;
        options.AddTo(commandLine);
        const auto status = Hexpop::ParseCommandLine(commandLine, argumentCount, arguments);
        // A status from the parser ends the program with that code, and no game is started.
        return status ? *status : Hexpop::Run(options);
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "hexpop-autoplay: %s\n", Vantra::Printable(error.what()).c_str());
        return 1;
    }
}
