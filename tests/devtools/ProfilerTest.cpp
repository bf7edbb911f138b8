/*
 * Checks how times are written, how one area adds up its time and what the panel reports each
 * second. The clock is moved by hand, so the expected figures are exact.
 */
#include "devtools/profiler/Profiler.h"

#include "devtools/ToolsTest.h"
#include "engine/core/Time.h"
#include "kit/runtime/diagnostics/Diagnostics.h"

namespace Hexpop
{

namespace
{

using ProfilerTest = ToolsTest;

TEST_F(ProfilerTest, TimesGetTheUnitThatSuitsThem)
{
    // The input is in milliseconds. The unit changes at 1000, and 1e-7 is too small for even the
    // nanoseconds to show, yet is told apart from a true zero.
    const std::pair<double, std::string> cases[] = {
        {1500, "1.50s."},      {1000, "1.00s."}, {2, "2.00ms."}, {0.5, "500.00mcs."},
        {0.0005, "500.00ns."}, {1e-7, "~0"},     {0, "0"},       {-2, "-2.00ms."},
    };
    for (const auto& [milliseconds, text] : cases)
        EXPECT_EQ(AreaProfiler::TimeUnits(milliseconds), text);
}

TEST_F(ProfilerTest, AnAreaAddsUpEachFrameAndHasATrueMinimumFromTheStart)
{
    AreaProfiler area;
    EXPECT_EQ(area.GetReport(100), "NaN");

    // A repeated start keeps the time already running, and the second completion adds nothing, so
    // the whole second before it is not counted. The frames give 2 and 6 ms: 4 on average, and 8
    // of the 100 ms in total.
    for (const double seconds : {0.001, 0.003})
    {
        area.Start();
        Clock::Advance(seconds);
        area.Start();
        Clock::Advance(seconds);
        area.CompleteArea();
        Clock::Advance(1);
        area.CompleteArea();
        area.Frame();
    }
    EXPECT_EQ(area.GetReport(100), "4.00ms. (2.00ms. - 6.00ms.) [8.00%]");
}

TEST_F(ProfilerTest, ReportsEachSecondAfresh)
{
    StartTools();
    // Work and frame together make 20 ms, hence 50 FPS, and 3.33 of 20 ms is 16.67%.
    constexpr double workSeconds = 0.02 - frameSeconds;
    for (int frame = 0; frame < 60; ++frame)
    {
        {
            const Diagnostics::Area area("Work");
            Clock::Advance(workSeconds);
        }
        RunFrames();
    }
    Unlock();
    Press("Profiler");
    EXPECT_THAT(Rows(),
                testing::ElementsAre("Frame Time: 20.00ms.", "FPS: 50", "Work: 3.33ms. (3.33ms. - 3.33ms.) [16.67%]"));
    RunSeconds(2);
    // The area stays listed, but its earlier minimum and maximum are gone.
    EXPECT_EQ(Rows().back(), "Work: 0 (0 - 0) [0.00%]");

    Profiler::Instance()->SetEnabled(false);
    EXPECT_EQ(Profiler::Area("Work"), nullptr);
}

}

}
