/*
 * Boots the game in a real window and lets a coroutine take the figures while the window's loop
 * runs. The coroutine waits for the menu, watches it for a few seconds and asks the application to
 * quit, which hands control back for the shutdown and the final check.
 */
#include "bench/InWindow.h"

#include "autoplay/driver/Driver.h"
#include "autoplay/player/Headless.h"
#include "bench/Gauges.h"
#include "bench/Stages.h"
#include "engine/Engine.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/runtime/routines/Waits.h"

#include <fmt/core.h>

namespace Hexpop::Bench
{

namespace
{

constexpr double patienceMilliseconds = 60'000;
constexpr float settlingSeconds = 2;
constexpr float watchedSeconds = 5;

Coroutine Watching()
{
    // The first frame has been shown when the second begins.
    while (Time::frameCount() < 2)
        co_yield nextFrame;
    fmt::print("first frame    after {:.0f} ms, {:.0f} ms of them on the processor\n", AgeMilliseconds(),
               ThreadMilliseconds());

    // A start that never reaches the menu ends here after a minute. The figures are still printed,
    // and the check after the loop then finds the wrong page.
    while (Driver::CurrentPage() != "Launcher" && AgeMilliseconds() < patienceMilliseconds)
        co_yield nextFrame;
    fmt::print("menu           after {:.0f} ms\n", AgeMilliseconds());
    // Keeps what is left of the start out of the figures for the menu.
    co_yield Wait(settlingSeconds);

    const double start = AgeMilliseconds();
    const double mainThread = ThreadMilliseconds();
    const double process = ProcessMilliseconds();
    const auto firstFrame = Time::frameCount();
    co_yield Wait(watchedSeconds);

    // The wait ends on a frame, not on the exact second, so the shares are taken of the time that
    // really passed.
    const double elapsed = AgeMilliseconds() - start;
    // The share in all adds up every thread, so it can exceed 100 %. A main thread that worked 250
    // ms out of 5000 shows as 5 %.
    fmt::print("on the menu    {:.0f} frames a second; of one core, {:.1f} % for the main thread and {:.1f} % in all\n",
               1000 * static_cast<double>(Time::frameCount() - firstFrame) / elapsed,
               100 * (ThreadMilliseconds() - mainThread) / elapsed, 100 * (ProcessMilliseconds() - process) / elapsed);
    fmt::print("peak memory    {:.0f} MB in a window\n", PeakMegabytes());
    Application::Quit();
}

}

void MeasureInWindow(const GameOptions& options)
{
    OpenDataFolder(options.dataFolder, options.boot.services);
    Window::Open({.title = Application::productName(), .size = options.size});
    const AudioOutput::DeviceInUse sound;
    Boot(options.boot);
    SkipTutorials();
    GlobalCoroutine::Run(Watching());
    Window::Run();

    Engine::Shutdown();
    Require(Driver::CurrentPage() == "Launcher", "the menu opens");
}

}
