/*
 * Checks to the exact frame when routines start, step, wait, fail and end, along with the timing
 * helpers built around them. Most tests let small routines write letters into a string, so the
 * order of the letters is the order of the steps. The routines run either in the global runner,
 * which moves on with RunFrames, or in a runner that the test updates itself. The frame length is
 * fixed, which makes the expected counts exact.
 */
#include "RuntimeTest.h"

#include "kit/runtime/routines/Combinators.h"
#include "kit/runtime/routines/CoroutineThread.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/runtime/routines/SingleCallEvent.h"
#include "kit/runtime/routines/Waits.h"
#include "kit/runtime/time/ExecutionTimer.h"
#include "kit/runtime/time/FPSMonitor.h"

namespace Zerith
{

namespace
{

using RoutineTest = EngineTest;

// Appends the letter in each of its steps.
Coroutine Tick(std::string* trace, char letter, int steps)
{
    for (*trace += letter; --steps > 0; *trace += letter)
        co_yield nextFrame;
}

Coroutine Fail()
{
    throw std::runtime_error("broken");
    // Never reached, but it makes the function a coroutine, so the exception comes out of a step
    // and not out of the call.
    co_return;
}

}

TEST_F(RoutineTest, AParentGoesOnAfterTheExactNumberOfFrames)
{
    std::string unused;
    // At 60 frames a second 0.11 seconds are 6.6 frames: Wait rounds this up to 7 and WaitRel
    // takes 6. The parallel pair ends with its longer member, after 4.
    const struct
    {
        const char* name;
        std::function<Coroutine()> child;
        int frames;
    } cases[] = {
        {"nothing", [] { return Coroutine(); }, 1},
        {"SkipFrames(1)", [] { return SkipFrames(1); }, 1},
        {"SkipFrames(3)", [] { return SkipFrames(3); }, 2},
        {"Wait(0)", [] { return Wait(0); }, 1},
        {"Wait(0.11)", [] { return Wait(0.11f); }, 7},
        {"WaitRel(0.11)", [] { return WaitRel(0.11f); }, 6},
        {"Parallel", [&] { return Parallel(With(Tick(&unused, 'a', 1), Tick(&unused, 'b', 4))); }, 4},
    };
    for (const auto& [name, child, frames] : cases)
    {
        int waited = 0;
        // The parent has an empty action after its child, so the frames until it completes are the
        // frames the child held it up.
        for (const auto parent = GlobalCoroutine::Run(ContinueWith(child(), [] {})); !parent->IsComplete(); ++waited)
            RunFrames();
        EXPECT_EQ(waited, frames) << name;
    }
}

TEST_F(RoutineTest, AFailedChildIsLoggedAndItsParentGoesOn)
{
    std::string trace;
    // The failed routine is logged and counts as finished, so the next one in the row takes its
    // step within the same frame.
    GlobalCoroutine::RunConsistently(With(Fail(), Tick(&trace, 'a', 1)));
    RunFrames();
    EXPECT_EQ(trace, "a");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(RoutineTest, StartsAndStopsAskedForInAPassWaitForItsEnd)
{
    CoroutineCore core;
    std::string trace;
    // Kept in a variable, as the routine is needed again to stop it.
    const Coroutine victim = Tick(&trace, 'v', 9);
    core.Run(ContinueWith(nullptr, [&] {
        core.Run(Tick(&trace, 'a', 9));
        core.Run(Tick(&trace, 'b', 9), CoroutineOptions::Run);
        core.Stop(victim);
    }));
    core.Run(victim, CoroutineOptions::Run);

    core.Update();
    // The first routine takes its step as soon as it is asked for, while b, started with Run
    // alone, waits for the next pass. The stop also waits, so v still gets its letter.
    EXPECT_EQ(trace, "av");
    core.SingleCall([&] { core.Run(Tick(&trace, 'c', 9), CoroutineOptions::Run); });
    core.Update();
    EXPECT_EQ(trace, "avabc");
}

TEST_F(RoutineTest, ARunningRoutineThatIsYieldedIsSteppedByBoth)
{
    std::string trace;
    GlobalCoroutine::Run(ContinueWith(GlobalCoroutine::Run(Tick(&trace, 'a', 9)), [] {}));
    trace.clear();
    RunFrames();
    // The runner steps the routine once and the parent that waits for it steps it again, which
    // makes two letters in one frame.
    EXPECT_EQ(trace, "aa");
}

TEST_F(RoutineTest, CompleteRunsAWholeTreeInOneStep)
{
    std::string trace;
    // No frame is run here: the whole tree has finished by the time Run returns, and the skipped
    // frames cost nothing.
    GlobalCoroutine::Run(CoroutineConsistently(With(Tick(&trace, 'a', 3), SkipFrames(5), Tick(&trace, 'b', 2))),
                         CoroutineOptions::Complete | CoroutineOptions::Immediate);
    EXPECT_EQ(trace, "aaabb");
}

TEST_F(RoutineTest, SkipFramesHurriesNestedRoutinesButCannotHangOnAWait)
{
    std::string trace;
    const auto routine = GlobalCoroutine::Run(ContinueWith(ContinueWith(Tick(&trace, 'a', 50), Wait(0.5f)), [] {}),
                                              CoroutineOptions::Default | CoroutineOptions::SkipFrames);
    RunFrames(3);
    // Fifty steps fit into three frames, but the wait still needs its real half second, so the
    // routine stays incomplete.
    EXPECT_EQ(trace.size(), 50u);
    EXPECT_FALSE(routine->IsComplete());
    EXPECT_TRUE(RunUntil([&] { return routine->IsComplete(); }, 1));
}

TEST_F(RoutineTest, ALaneStartsEachRoutineAFrameAfterTheLast)
{
    std::string trace;
    const auto lane = std::make_shared<CoroutineThread>("Test");
    GlobalCoroutine::Run(lane);
    lane->AddInQueue(Tick(&trace, 'a', 2));
    lane->AddInQueue(Fail());
    lane->AddInQueue(Tick(&trace, 'b', 1));
    for (int frame = 0; frame < 4; ++frame, trace += '|')
        RunFrames();
    // The failing routine uses up the third frame without a letter, and the lane goes on with the
    // next one a frame later.
    EXPECT_EQ(trace, "a|a||b|");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(RoutineTest, AGateKeepsToTheWallClockWhileTheGameIsPaused)
{
    Time::SetTimeScale(0);
    DelayedAccess gate(0.06f);
    EXPECT_TRUE(gate.GetAccess());
    // Three frames are 0.05 seconds, short of the 0.06 the gate asks for, and the fourth brings
    // them to about 0.067. The time scale of zero does not matter.
    RunFrames(3);
    EXPECT_FALSE(gate.GetAccess());
    RunFrames();
    EXPECT_TRUE(gate.GetAccess());
    gate.Break();
    EXPECT_TRUE(gate.GetAccess());
    // This gate counts from its own creation, so even the first request comes too early.
    EXPECT_FALSE(DelayedAccess(0.06f, DelayedAccess::AccessMoment::ThisMoment).GetAccess());
}

TEST_F(RoutineTest, ListenersBehindOneThatThrowsStayQueued)
{
    SingleCallEvent<int> event;
    int sum = 0;
    event += [](int) { throw std::runtime_error("broken"); };
    // The value is captured by copy, as the parameter is gone when the inner listener runs.
    event += [&](int value) { event += [&sum, value](int) { sum += value; }; };
    EXPECT_THROW(event.Invoke(1), std::runtime_error);
    event.Invoke(2);
    event.Invoke(4);
    // The listener behind the failing one first ran in the second call and stored 2. Had the first
    // call reached it, the sum would be 1.
    EXPECT_EQ(sum, 2);
}

TEST_F(RoutineTest, TheFrameRateIsMeasuredEveryTenFrames)
{
    float fps = 0;
    FPSMonitor::Initialize();
    RunFrames(8);
    EXPECT_FALSE(FPSMonitor::GetFPS(fps));
    RunFrames(11);
    EXPECT_TRUE(FPSMonitor::GetFPS(fps));
    EXPECT_EQ(fps, 60);
}

TEST_F(RoutineTest, ATimerReportsTheTimeBetweenItsCheckpoints)
{
    std::string report;
    {
        ExecutionTimer timer("Load", [&](const std::string& text) { report = text; });
        Clock::Advance(0.00025);
        timer.Flash("Read");
        Clock::Advance(0.0123);
        timer.Flash();
        timer.Flash("Nothing");
        // Time after the last checkpoint goes into the total alone. The report arrives when the
        // timer is destroyed at the end of this block, so its string is declared outside.
        Clock::Advance(2);
    }
    EXPECT_EQ(report, "Load:\nTotal: 2.01s.\nRead: 250.00mcs.\nCheckpoint1: 12.30ms.\nNothing: 0");
    EXPECT_EQ(ExecutionTimer::TimeUnits(-0.0000001), "-~0");
}

}
