#include "autoplay/driver/Driver.h"
#include "autoplay/player/Headless.h"
#include "autoplay/player/Player.h"
#include "bench/Gauges.h"
#include "bench/InWindow.h"
#include "bench/Measurements.h"
#include "bench/Stages.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/platform/Application.h"

#include <CLI/CLI.hpp>

namespace Hexpop::Bench
{

namespace
{

constexpr std::uint64_t seed = 1;

struct Effort
{
    int sessions = 200;
    int levelLimit = 5;
    int playSeconds = 21;
    int avalanches = 15;
    int builds = 7;
    int tallRows = LevelPattern::maxHeight;
    int mediumRows = 30;
};

constexpr Effort leastEffort{
    .sessions = 1, .levelLimit = 1, .playSeconds = 1, .avalanches = 1, .builds = 1, .tallRows = 40, .mediumRows = 13};

void PrintPlay(int rows, const PlayFigures& play)
{
    fmt::print("{:3} rows       a frame {:.3f} ms, a bare step {:.3f} ms; {} rows free, {} draw calls\n", rows,
               play.frames.measured(), play.frames.yardstick(), play.freeRows, play.drawCalls);
}

void MeasureHeadless(const GameOptions& options, const Effort& effort)
{
    PrepareHeadless(options, seed);
    const auto player = std::make_shared<Player>(seed);
    player->Watch();
    Require(LaunchHeadless(options.boot, SkipTutorials) && Driver::WaitForPage("Launcher"), "the menu opens");

    // First, while no tall stage has left room in the heap for a leak to hide in.
    const Comparison memory = MeasureMemory(*player, effort.sessions, effort.levelLimit);
    fmt::print(
        "memory         {:.1f} MB after {} sessions of {} levels in all, {:.1f} MB after a tenth; peak {:.1f} MB\n",
        memory.measured(), effort.sessions, player->tally().levels, memory.yardstick(), PeakMegabytes());

    const PlayFigures small = MeasurePlay(*player, smallRows, effort.playSeconds);
    Require(small.freeRows == smallRows, "no row of the small stage is frozen");
    PrintPlay(smallRows, small);

    const Comparison avalanche = MeasureAvalanche(*player, effort.avalanches);
    fmt::print("avalanche      the worst frame {:.3f} ms, a bare step {:.3f} ms\n", avalanche.measured(),
               avalanche.yardstick());

    const PlayFigures tall = MeasurePlay(*player, effort.tallRows, effort.playSeconds);
    PrintPlay(effort.tallRows, tall);

    const Comparison building = MeasureBuilding(*player, effort.tallRows, effort.mediumRows, effort.builds);
    fmt::print("building       a bubble {:.4f} ms at {} rows, {:.4f} ms at {}\n", building.measured(), effort.tallRows,
               building.yardstick(), effort.mediumRows);
    fmt::print("peak memory    {:.1f} MB\n", PeakMegabytes());
    Engine::Shutdown();

    fmt::print(R"({{"frame_small":{:.2f},"frame_tall":{:.2f},"worst_frame":{:.2f},"build_growth":{:.2f},)"
               R"("draw_calls":{},"memory_growth":{:.3f}}})"
               "\n",
               small.frames.ratio(), tall.frames.ratio(), avalanche.ratio(), building.ratio(), small.drawCalls,
               memory.ratio());
}

int Run(int argumentCount, char** arguments)
{
    CLI::App commandLine("Measures Hexpop. The last line has the figures as JSON.", "hexpop-bench");
    Effort effort;
    bool inWindow = false;
    commandLine.add_flag_callback("--short", [&] { effort = leastEffort; }, "Only shows that the benchmark works");
    const auto addCount = [&](const char* name, int& count, const char* description) {
        commandLine.add_option(name, count, description)->check(CLI::PositiveNumber);
    };
    addCount("--sessions", effort.sessions, "How many sessions to watch the memory for");
    addCount("--seconds", effort.playSeconds, "How long to play on each full stage");
    addCount("--avalanches", effort.avalanches, "How often to look for the worst frame");
    addCount("--builds", effort.builds, "How often to build each stage");
    commandLine.add_flag("--window", inWindow, "Measures the start and the menu in a real window instead");
    if (const auto status = ParseCommandLine(commandLine, argumentCount, arguments))
        return *status;

    // A run takes minutes, so each line shows at once.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Application::SetDebugBuild(false);
    Application::SetSystemLanguages({"en"});
    Log::SetConsoleThreshold(LogType::Warning);
    const auto errors = std::make_shared<int>();
    Log::onMessage().Add([errors](LogType type, const std::string&) { *errors += type >= LogType::Error; });

    const TemporaryFolder scratch;
    const GameOptions options{.dataFolder = scratch.path()};
    inWindow ? MeasureInWindow(options) : MeasureHeadless(options, effort);
    return *errors == 0 ? 0 : 1;
}

}

}

int main(int argumentCount, char** arguments)
{
    try
    {
        return Hexpop::Bench::Run(argumentCount, arguments);
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "hexpop-bench: %s\n", error.what());
        return 1;
    }
}
