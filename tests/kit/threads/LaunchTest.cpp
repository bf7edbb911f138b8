/*
 * Runs launch methods and routines through real engine frames and checks their order, their thread
 * and what gets logged. Methods for the worker run there, but the routines they give back are
 * continued on the main thread, and worker failures and log lines are handed over to it too. Most
 * tests use the real clock and step frames until a condition holds; the lockstep ones use the
 * fixture's virtual clock. Shutting down in the middle of a launch is covered as well.
 */
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "kit/runtime/diagnostics/ZDebug.h"
#include "kit/runtime/jobs/JobSystem.h"
#include "kit/runtime/launch/OnLaunch.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/runtime/routines/Threads.h"
#include "kit/runtime/routines/Waits.h"
#include "kit/runtime/time/GameTime.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace Zerith
{

namespace
{

using enum LaunchThread;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// On the real clock, so that the worker and the frames do overlap. These also run under ThreadSanitizer.
class LaunchTest : public testing::Test
{
protected:
    LaunchTest()
    {
        Log::onMessage().Add([this](LogType, const std::string& line) { logged.push_back(line); });
    }

    static void RunUntil(const std::function<bool()>& condition)
    {
        // The deadline of 30 seconds turns a hang into a failure. The assertion leaves just this
        // function, so the calling test goes on with its own checks.
        for (const double deadline = Clock::Now() + 30; !condition(); std::this_thread::yield())
        {
            ASSERT_LT(Clock::Now(), deadline);
            Engine::Step(0.01f);
        }
    }

    auto Note(std::string name)
    {
        // The thread is looked up when the action runs, not when it is made. The list has no lock,
        // so noted actions must not overlap.
        return [this, name] { trace.push_back(name + (Utils::IsMainThread() ? "" : " on worker")); };
    }

    std::vector<std::string> trace;
    std::vector<std::string> logged;
};

struct Modifier : OnLaunchModifier
{
    void BeforeSceneLoaded() override { Log::Info("before"); }
    Coroutine PreLoad() override
    {
        // Takes several frames, so "pre" precedes the launch methods' lines only if the launch
        // waits for the routine to end.
        co_yield SkipFrames(3);
        Log::Info("pre");
    }
    Coroutine PostLoad() override
    {
        Log::Info("post");
        co_return;
    }
};

Coroutine Later(std::function<void()> action)
{
    // Long enough that a launch which did not wait for the routine would be done before the action
    // runs.
    co_yield SkipFrames(100);
    action();
}

// Each step is noted with its frame.
Coroutine Steps(std::function<void(int)> note)
{
    // Has no end of its own; it notes a step per frame for as long as it is run.
    for (int step = 1;; ++step)
    {
        note(step);
        co_yield nextFrame;
    }
}

// Wraps a plain action as a routine, so that a worker method can give it back to be run on the
// main thread.
Coroutine Calling(std::function<void()> action)
{
    action();
    co_return;
}

void Break()
{
    throw std::runtime_error("broken");
}

using LockstepTest = EngineTest;

}

TEST_F(LaunchTest, RunsTheMethodsInOrderOnTheirThreadsAndReports)
{
    // The first creator throws, which costs one "broken" line, and the modifier from the second is
    // still used.
    OnLaunch::PreLaunch({[] { return Break(), nullptr; }, [] { return std::make_shared<Modifier>(); }});
    // Listed out of order on purpose: the number decides, so A with -5 is first and D with 5 last.
    // D starts on the worker, but the routine it gives back ends on the main thread, hence "d"
    // without a suffix.
    OnLaunch::Launch({
        {0, "B", Worker, Note("b")},
        {0, "Jobs", Worker, JobSystem::Initialize},
        {0, "Clock", Main, GameTime::Initialize},
        {0, "C", Main, Note("c")},
        {5, "D", Worker, [this] { return Later(Note("d")); }},
        {1, "BadWorker", Worker, Break},
        {1, "BadMain", Main, Break},
        {-5, "A", Main, Note("a")},
    });
    RunUntil(OnLaunch::IsDone);

    EXPECT_THAT(trace, ElementsAre("a", "b on worker", "c", "d"));
    const auto broken = HasSubstr("broken");
    const auto report = AllOf(ContainsRegex("^OnLaunch:\nTotal: .*\nReflection: .*\nA: .*\nBadMain: .*\nD: "),
                              Not(HasSubstr("BadWorker")));
    // The three "broken" lines are the creator, BadWorker and BadMain: no failure stops the
    // launch. The report comes before PostLoad.
    EXPECT_THAT(logged, ElementsAre(broken, "before", "pre", broken, broken, report, "post"));
}

// As the level catalogue is read: a routine that the launch logic starts goes on in the frame after it.
TEST_F(LaunchTest, ARoutineGivenBackRunsAfterTheCoresOwnAndWhatItStartsGoesOnInTheNextFrame)
{
    std::vector<std::pair<std::string, int>> steps;
    const auto note = [&steps](std::string name) {
        return [&steps, name](int step) { steps.emplace_back(name + std::to_string(step), Time::frameCount()); };
    };
    const std::function<void()> logic = [&steps, note] {
        steps.emplace_back("logic", Time::frameCount());
        GlobalCoroutine::Run(Steps(note("started ")));
    };
    GlobalCoroutine::Run(Steps(note("own ")));
    OnLaunch::Launch({{0, "Logic", Worker, [logic] { return Calling(logic); }}});
    const auto at = [&](std::string_view name) {
        return std::ranges::find(steps, name, &std::pair<std::string, int>::first);
    };
    // To the launch's end too, by which its worker has been joined.
    RunUntil([&] { return at("started 2") != steps.end() && OnLaunch::IsDone(); });

    // Makes sure that there is a step before "logic", which the next line steps back to.
    ASSERT_NE(at("logic"), steps.begin());
    const auto [before, frameBefore] = *(at("logic") - 1);
    EXPECT_THAT(before, testing::StartsWith("own "));
    EXPECT_EQ(frameBefore, at("logic")->second);
    // The routine started by the logic takes its first step at once, in the same frame, and its
    // second one frame later.
    EXPECT_EQ(at("started 1")->second, at("logic")->second);
    EXPECT_EQ(at("started 2")->second, at("logic")->second + 1);
}

TEST_F(LaunchTest, QuittingHalfWayReleasesTheWorkerAndDropsTheRest)
{
    std::atomic<bool> reached = false;
    std::atomic<bool> framesStopped = false;
    // Keeps the worker busy until the test has stopped stepping frames, so B and C are still to
    // come at the quit.
    const auto waitForQuit = [&] {
        reached = true;
        while (!framesStopped)
            std::this_thread::yield();
    };
    OnLaunch::Launch({{0, "A", Worker, waitForQuit}, {1, "B", Main, Note("b")}, {2, "C", Worker, Note("c")}});
    RunUntil([&] { return reached.load(); });
    framesStopped = true;
    // Gives the worker time to finish A and move on while no frame runs, so the shutdown meets it
    // waiting for the main thread.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));

    Engine::Shutdown();
    // A step after the shutdown must not run what was dropped.
    Engine::Step(0.01f);
    EXPECT_THAT(trace, ElementsAre());
}

// No frame comes after the quit, so what is still waiting is written by the engine's shutdown, and after it every line
// at once.
TEST_F(LaunchTest, AFailureDuringTheQuitIsWrittenAndLinesAfterItAtOnce)
{
    std::atomic<bool> reached = false;
    const auto failOnQuit = [&] {
        reached = true;
        // Spins until the shutdown has begun, so the exception is certain to fall within it.
        while (!Workers::IsStopping())
            std::this_thread::yield();
        throw std::runtime_error("cut short");
    };
    OnLaunch::Launch({{0, "A", Worker, failOnQuit}});
    RunUntil([&] { return reached.load(); });

    Engine::Shutdown();
    EXPECT_THAT(logged, ElementsAre(HasSubstr("cut short")));

    testing::internal::CaptureStderr();
    // Joined before the captured text is read, so the line must have been written by the logging
    // thread itself.
    std::thread([] { ZDebug::Log("late", ZDebug::LogType::Regular); }).join();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("late"));
}

TEST_F(LaunchTest, WorkersHandRoutinesAndFailuresToTheMainThread)
{
    Utils::SetMainThread();
    // Already on the main thread, the call is refused, and the routine it was given never runs.
    EXPECT_THROW(GlobalCoroutine::ExecuteInMainThread(Later(Note("never")), false), std::logic_error);

    const auto start = [this] {
        // Stopped before its 100 frames are over, so "stopped" must not appear in the trace.
        GlobalCoroutine::Stop(GlobalCoroutine::Run(Later(Note("stopped"))));
        GlobalCoroutine::Run(Later(Note("started")));
    };
    const auto workers = GlobalCoroutine::Run(Utils::ExecuteAsync(std::vector<std::function<void()>>{start, Break}));
    // Waits for both: the worker's actions end long before the routine they started has run its
    // 100 frames.
    RunUntil([&] { return workers->IsComplete() && !trace.empty(); });

    EXPECT_THAT(trace, ElementsAre("started"));
    EXPECT_THAT(logged, ElementsAre(HasSubstr("broken")));
}

// The worker hands the second method over after it has logged. The main thread runs that in its next frame, where it
// also writes the launch report, and only then the worker's line.
TEST_F(LockstepTest, AWorkersLineIsWrittenInTheNextFrameAfterTheMainThreadsLines)
{
    OnLaunch::Launch({{0, "W", Worker, [] { ZDebug::Log("worker"); }}, {1, "M", Main, [] { ZDebug::Log("main"); }}});
    // Read before any further frame runs, as the base for the frame numbers below.
    const int launched = Time::frameCount();
    std::vector<int> frames;
    Log::onMessage().Add([&](LogType, const std::string&) { frames.push_back(Time::frameCount()); });
    RunFrames(3);
    EXPECT_THAT(logLines, ElementsAre("main", testing::StartsWith("OnLaunch:"), "worker"));
    EXPECT_THAT(frames, ElementsAre(launched + 1, launched + 1, launched + 1));
}

TEST_F(LockstepTest, UnderTheVirtualClockASlowWorkerCostsNoFrames)
{
    const auto slow = [] { std::this_thread::sleep_for(std::chrono::milliseconds(30)); };
    OnLaunch::Launch({{0, "A", Worker, slow}, {1, "B", Main, slow}, {2, "C", Worker, slow}});
    // The three sleeps add up to 90 ms of real time, yet one call is enough: a virtual frame waits
    // for the worker instead of passing it by.
    RunFrames();
    EXPECT_TRUE(OnLaunch::IsDone());
}

}
