/*
 * Reads the command line and runs one kind of measurement: in a window, headless by time, headless
 * by instructions, or a single first avalanche. The program also starts itself again: once under
 * callgrind to count instructions, and several times so that a first avalanche can be met in fresh
 * processes. The headless kinds bring the game to the menu, pass one player from measurement to
 * measurement, and shut the engine down before they give their result. An exception or a logged
 * error makes the exit status nonzero.
 */
#include "autoplay/driver/Driver.h"
#include "autoplay/player/Headless.h"
#include "autoplay/player/Player.h"
#include "bench/Gauges.h"
#include "bench/InWindow.h"
#include "bench/Measurements.h"
#include "bench/Stages.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/platform/Application.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fmt/ranges.h>
#include <fstream>
#include <span>
#include <spawn.h>
#include <sys/wait.h>
#include <valgrind/valgrind.h>

namespace Hexpop::Bench
{

namespace
{

// Used for both the headless game and the player, so that each run starts from the same number.
constexpr std::uint64_t seed = 1;

// How much of everything a run does. The defaults are for a full run; `--short` replaces them all,
// and the count options replace single ones.
struct Effort
{
    int sessions = 200;
    int levelLimit = 5;
    int playSeconds = 21;
    int avalanches = 15;
    int builds = 7;
    // The tall stage is played and built, while the medium one is only built, as the yardstick for
    // the tall.
    int tallRows = LevelPattern::maxHeight;
    int mediumRows = 30;
    // The first avalanche is met once in a run, so it is measured in this many runs, this one among them.
    int firstAvalancheRuns = 5;
};

// With a single run for the first avalanche, no other process is started for it.
constexpr Effort leastEffort{.sessions = 1,
                             .levelLimit = 1,
                             .playSeconds = 1,
                             .avalanches = 1,
                             .builds = 1,
                             .tallRows = 40,
                             .mediumRows = 13,
                             .firstAvalancheRuns = 1};
// Instructions come out the same each time, so a second of play tells all there is. The median of three avalanches
// is a warm one.
constexpr int instructionSeconds = 1;
constexpr int instructionAvalanches = 3;

void PrintPlay(int rows, const PlayFigures& play)
{
    fmt::print("{:3} rows       a frame {:.3f} {}, a bare step {:.3f}; {} rows free, {} draw calls\n", rows,
               play.frames.measured(), CostUnit(), play.frames.yardstick(), play.freeRows, play.drawCalls);
}

void PrintAvalanche(const Comparison& avalanche)
{
    fmt::print("avalanche      the worst frame {:.3f} {}, a bare step {:.3f}; the first {:.2f} bare steps\n",
               avalanche.measured(), CostUnit(), avalanche.yardstick(), avalanche.firstRatio());
}

// Leaves the game on the menu, where each measurement expects to start. The callers keep the
// player until the engine has been shut down.
std::shared_ptr<Player> StartHeadless(const GameOptions& options)
{
    PrepareHeadless(options, seed);
    auto player = std::make_shared<Player>(seed);
    player->Watch();
    Require(LaunchHeadless(options.boot, SkipTutorials) && Driver::WaitForPage("Launcher"), "the menu opens");
    return player;
}

void MeasureInstructions(const GameOptions& options, const Effort& effort)
{
    const auto player = StartHeadless(options);
    const PlayFigures small = MeasurePlay(*player, smallRows, effort.playSeconds);
    PrintPlay(smallRows, small);
    // The small stage has been played by now, so this first avalanche is not that of a fresh run,
    // and its ratio is left out of the JSON.
    const Comparison avalanche = MeasureAvalanche(*player, effort.avalanches);
    PrintAvalanche(avalanche);
    const PlayFigures tall = MeasurePlay(*player, effort.tallRows, effort.playSeconds);
    PrintPlay(effort.tallRows, tall);
    Engine::Shutdown();

    // Doubled braces come out as single ones. The figures are ratios to a bare step, not
    // instructions.
    fmt::print(R"({{"frame_small":{:.2f},"frame_tall":{:.2f},"worst_frame":{:.2f}}})"
               "\n",
               small.frames.ratio(), tall.frames.ratio(), avalanche.ratio());
}

// Runs a program and waits for it to end.
int Spawn(std::vector<std::string> words)
{
    // The pointers lead into the strings of `words`, which must not change or move until the child
    // has been started. `words` is a copy of its own, so the characters can be handed over as
    // writable.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    // The system finds the end of the arguments by this null.
    argv.push_back(nullptr);

    pid_t child = 0;
    // A name without a slash, such as "valgrind", is looked up in the PATH. An error comes back as
    // the return value.
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error(words.front() + " cannot be started");
    int status = 0;
    waitpid(child, &status, 0);
    // A child that was ended by a signal has no exit status and counts as failed.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

std::string ThisProgram()
{
    // Leads to the running binary whatever name or folder it was started from.
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

// Runs this program again under callgrind, with collection off but for what is counted, and waits for it to end.
int RunUnderCallgrind(std::span<char*> arguments, const std::filesystem::path& dumpFile)
{
    std::vector<std::string> words{"valgrind",
                                   "--tool=callgrind",
                                   "--quiet",
                                   "--collect-atstart=no",
                                   "--callgrind-out-file=" + dumpFile.string(),
                                   ThisProgram()};
    // The first argument is the program's name, which the resolved path above replaces. The others
    // are passed on, `--instructions` among them.
    words.insert(words.end(), arguments.begin() + 1, arguments.end());
    // Tells the child that it is the one to count, or it would start callgrind again. The path
    // must match the one callgrind got, since the dumps are looked for as "callgrind.1",
    // "callgrind.2" and so on beside it.
    words.insert(words.end(), {"--dumps", dumpFile.string()});
    return Spawn(std::move(words));
}

// The first avalanche of a fresh run, against a bare step, written to `report`.
void MeasureFirstAvalanche(const GameOptions& options, const std::filesystem::path& report)
{
    const auto player = StartHeadless(options);
    const double ratio = MeasureAvalanche(*player, 1).firstRatio();
    Engine::Shutdown();
    std::ofstream(report) << fmt::format("{}", ratio);
}

// The first avalanches of `runs` other runs of this program, each measured on its own.
std::vector<double> FirstAvalanchesElsewhere(int runs)
{
    const TemporaryFolder reports;
    std::vector<double> ratios;
    for (int run = 0; run < runs; ++run)
    {
        const auto report = reports.path() / fmt::format("run{}", run);
        // The runs come one after the other, so they do not compete for the processor. A child
        // that logged an error also ends with a nonzero status, and its figure is not used.
        if (Spawn({ThisProgram(), "--first-avalanche", report.string()}) != 0)
            throw std::runtime_error("A run for the first avalanche failed");
        ratios.push_back(std::stod(Files::Read(report)));
    }
    return ratios;
}

void MeasureHeadless(const GameOptions& options, const Effort& effort)
{
    // A frame that comes once in a run is at the mercy of whatever else the machine does then.
    std::vector<double> firstAvalanches = FirstAvalanchesElsewhere(effort.firstAvalancheRuns - 1);
    // The other runs have ended by now, so nothing of them weighs on this game.
    const auto player = StartHeadless(options);

    // First, so that the first avalanche finds nothing drawn before it but the menu.
    const Comparison avalanche = MeasureAvalanche(*player, effort.avalanches);
    PrintAvalanche(avalanche);
    // This run's own ratio makes the list complete: four from elsewhere and this one are the five
    // of a full run. The list is therefore never empty when the median is taken.
    firstAvalanches.push_back(avalanche.firstRatio());
    fmt::print("first avalanche {:.2f} bare steps in {} runs: {:.2f}\n", Median(firstAvalanches),
               firstAvalanches.size(), fmt::join(firstAvalanches, " "));

    // While no tall stage has left room in the heap for a leak to hide in.
    const Comparison memory = MeasureMemory(*player, effort.sessions, effort.levelLimit);
    fmt::print(
        "memory         {:.1f} MB after {} sessions of {} levels in all, {:.1f} MB after a tenth; peak {:.1f} MB\n",
        memory.measured(), effort.sessions, player->tally().levels, memory.yardstick(), PeakMegabytes());

    const PlayFigures small = MeasurePlay(*player, smallRows, effort.playSeconds);
    // The bare lattice for the avalanche is told that `smallRows` rows are free, so the small
    // stage has to be free from bottom to top.
    Require(small.freeRows == smallRows, "no row of the small stage is frozen");
    PrintPlay(smallRows, small);

    const PlayFigures tall = MeasurePlay(*player, effort.tallRows, effort.playSeconds);
    PrintPlay(effort.tallRows, tall);

    // Both costs are for one bubble, so a ratio of 1 means that building grows in step with the
    // stage. A ratio of 2 means that a bubble costs twice as much on the tall one.
    const Comparison building = MeasureBuilding(*player, effort.tallRows, effort.mediumRows, effort.builds);
    fmt::print("building       a bubble {:.4f} ms at {} rows, {:.4f} ms at {}\n", building.measured(), effort.tallRows,
               building.yardstick(), effort.mediumRows);
    fmt::print("peak memory    {:.1f} MB\n", PeakMegabytes());
    Engine::Shutdown();

    fmt::print(R"({{"frame_small":{:.2f},"frame_tall":{:.2f},"worst_frame":{:.2f},"first_avalanche":{:.2f},)"
               R"("build_growth":{:.2f},"draw_calls":{},"memory_growth":{:.3f}}})"
               "\n",
               small.frames.ratio(), tall.frames.ratio(), avalanche.ratio(), Median(firstAvalanches), building.ratio(),
               small.drawCalls, memory.ratio());
}

int Run(int argumentCount, char** arguments)
{
    CLI::App commandLine("Measures Hexpop. The last line has the figures as JSON.", "hexpop-bench");
    Effort effort;
    bool inWindow = false;
    bool instructions = false;
    std::string dumpFile;
    // Registered before the counts, since CLI11 runs callbacks in order of registration. With
    // `--short --seconds 3` the 3 thus replaces the short run's single second.
    commandLine.add_flag_callback("--short", [&] { effort = leastEffort; }, "Only shows that the benchmark works");
    const auto addCount = [&](const char* name, int& count, const char* description) {
        // Zero is refused as well, since a median needs at least one measurement.
        commandLine.add_option(name, count, description)->check(CLI::PositiveNumber);
    };
    addCount("--sessions", effort.sessions, "How many sessions to watch the memory for");
    addCount("--seconds", effort.playSeconds, "How long to play on each full stage");
    addCount("--avalanches", effort.avalanches, "How often to look for the worst frame");
    addCount("--builds", effort.builds, "How often to build each stage");
    commandLine.add_flag("--window", inWindow, "Measures the start and the menu in a real window instead");
    commandLine.add_flag("--instructions", instructions,
                         "Counts instructions under callgrind instead of time, for the frames alone");
    // Given to the run under callgrind, and to the runs that measure a first avalanche.
    commandLine.add_option("--dumps", dumpFile)->group("");
    std::string firstAvalancheReport;
    commandLine.add_option("--first-avalanche", firstAvalancheReport)->group("");
    if (const auto status = ParseCommandLine(commandLine, argumentCount, arguments))
        return *status;
    if (instructions && inWindow)
        throw std::runtime_error("A window is measured in time alone");
    // Only counts that were not given are lowered: `--instructions --seconds 4` plays for four
    // seconds and looks at three avalanches. A short run keeps its own, smaller counts.
    if (instructions && commandLine.count("--short") == 0)
    {
        if (commandLine.count("--seconds") == 0)
            effort.playSeconds = instructionSeconds;
        if (commandLine.count("--avalanches") == 0)
            effort.avalanches = instructionAvalanches;
    }
    // Without a dump file this is the outer process, which only starts the inner one and passes on
    // its exit status. The inner one has the file and goes on below. The folder has to last until
    // the child has ended, hence the wait inside the call.
    if (instructions && dumpFile.empty())
    {
        const TemporaryFolder dumps;
        return RunUnderCallgrind({arguments, static_cast<std::size_t>(argumentCount)}, dumps.path() / "callgrind");
    }

    // A run takes minutes, so each line shows at once.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Application::SetDebugBuild(false);
    Application::SetSystemLanguages({"en"});
    Log::SetConsoleThreshold(LogType::Warning);
    // Shared with the handler, which stays registered after this function has returned.
    const auto errors = std::make_shared<int>();
    // The comparison adds 1 for an error or anything graver, and 0 for the rest.
    Log::onMessage().Add([errors](LogType type, const std::string&) { *errors += type >= LogType::Error; });

    // Each process gets a data folder of its own, so no progress from another run changes what is
    // measured.
    const TemporaryFolder scratch;
    const GameOptions options{.dataFolder = scratch.path()};
    if (instructions)
    {
        CountInstructions(dumpFile);
        MeasureInstructions(options, effort);
    }
    else if (!firstAvalancheReport.empty())
        MeasureFirstAvalanche(options, firstAvalancheReport);
    else
        inWindow ? MeasureInWindow(options) : MeasureHeadless(options, effort);
    // The figures may have been printed by now, but a run with an error in its log still counts as
    // failed.
    return *errors == 0 ? 0 : 1;
}

}

}

// Failures go to the error stream, which keeps them out of the figures on standard output.
int main(int argumentCount, char** arguments)
{
    try
    {
        return Hexpop::Bench::Run(argumentCount, arguments);
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "hexpop-bench: %s\n", Vantra::Printable(error.what()).c_str());
        return 1;
    }
}
