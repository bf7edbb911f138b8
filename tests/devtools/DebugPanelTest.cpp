/*
 * Checks the debug panel, which shows logged values, log messages and action buttons as rows
 * grouped by category. Rows come from DebugPanel::Log(), through Diagnostics and from the log, and
 * they are gathered whether or not their category is shown. A category button toggles its rows, so
 * each Press() in a test builds on those before it, and the panel has to be unlocked before the
 * first one.
 */
#include "devtools/Test.h"
#include "devtools/ToolsTest.h"
#include "devtools/profiler/Profiler.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "kit/runtime/diagnostics/Diagnostics.h"

#include <thread>

namespace Hexpop
{

namespace
{

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

using DebugPanelTest = ToolsTest;

TEST_F(DebugPanelTest, KeepsOneRowForEachNameAndCategory)
{
    // The 7 comes through Diagnostics and still replaces "old", as name and category are the same,
    // while the "a" in "Two" keeps its own row. A value logged without a category goes under
    // "N/A".
    StartTools();
    DebugPanel::Log("a", "One", "old");
    DebugPanel::Log("a", "Two", "other");
    Diagnostics::Log("a", "One", 7);
    DebugPanel::Log("b", "loose");
    Unlock();
    EXPECT_THAT(Rows(), IsEmpty());

    Press("One");
    // Logged while its category is open, so the row must appear without another press. The value
    // is shown before the trace.
    DebugPanel::Log("c", "One", "trace", "late");
    Press("N/A");
    EXPECT_THAT(Rows(), ElementsAre("a: 7", "b: loose", "c: late\ntrace"));
    Press("One");
    Press("Two");
    EXPECT_THAT(Rows(), ElementsAre("a: other", "b: loose"));

    Press("Show all");
    Press("Clear");
    RunSeconds(0.6f);
    EXPECT_THAT(Rows(), ElementsAre("ZConsole", StartsWith("Unscaled Time: "),
                                    "DeviceID: " + Application::installationId(), "FPS: -"));
    Press("Hide all");
    EXPECT_THAT(Rows(), IsEmpty());
}

TEST_F(DebugPanelTest, NameAndCategoryJoinedByAnUnderscoreMakeTheRowsKey)
{
    StartTools();
    // Both calls give the key "a_b_c". The second therefore writes into the row of the first,
    // which keeps its name and its category "c" and only takes the new value.
    DebugPanel::Log("a_b", "c", "first");
    DebugPanel::Log("a", "b_c", "second");
    Unlock();
    Press("c");
    EXPECT_THAT(Rows(), ElementsAre("a_b: second"));
}

TEST_F(DebugPanelTest, WhileLockedItShowsRowsButTakesNoTouches)
{
    StartTools();
    Unlock();
    Press("Show all");
    Press("Lock");

    std::string calls;
    Diagnostics::AddDelegate("Act", [&] { calls += "old"; });
    Diagnostics::AddDelegate("Act", [&] { calls += "new"; });
    // Rows already shown stay visible under the lock, but the action button added meanwhile
    // appears only after unlocking.
    EXPECT_THAT(Rows(), AllOf(Contains("FPS: -"), Not(Contains("Act"))));
    EXPECT_FALSE(Canvas::Raycast(Screen::size() / 2));

    Unlock();
    EXPECT_TRUE(Canvas::Raycast(Screen::size() / 2));
    Press("Act");
    // A second delegate under the same name replaces the first, otherwise both words would be
    // here.
    EXPECT_EQ(calls, "new");
}

TEST_F(DebugPanelTest, MirrorsTheLogOfAnyThreadUnlessMutedEvenWhenClosed)
{
    StartTools();
    Log::Warning("twice");
    Log::Warning("twice");
    // Joined at once, so that the message is certainly logged before the rows are read.
    std::thread([] { Log::Error("from a worker"); }).join();
    Unlock();
    Press("Warning");
    EXPECT_THAT(Rows(), ElementsAre(EndsWith(": twice")));
    Press("Warning");
    Press("Error");
    EXPECT_THAT(Rows(), ElementsAre(EndsWith(": from a worker")));

    // The button toggles, and what is logged while muted is not made up for later.
    Press("Mute log");
    Log::Error("unseen");
    Press("Mute log");
    Press("Close");
    Log::Error("after closing");
    RunFrames();
    EXPECT_FALSE(DebugPanel::isActive());
    // "Error" was left open before closing, so its rows can still be read and the new one has
    // joined them.
    EXPECT_THAT(Rows(), ElementsAre(EndsWith(": from a worker"), EndsWith(": after closing")));
    TakeErrors();
}

TEST_F(DebugPanelTest, GathersWhatTheGameSends)
{
    LaunchToMenu();
    StartSession();
    RunSeconds(2);
    Unlock();
    Press("Show all");

    EXPECT_THAT(Rows(), IsSupersetOf({"+1000 Coins", "Show Rewarded Ads", "Debug Analytics Clear", "Google Sign in",
                                      "Show Leaderboard", "Frame Time: 16.67ms.", "FPS: 60"}));
    for (const char* row : {"Controls: ", "Biome: ", "State: "})
        EXPECT_THAT(Rows(), Contains(StartsWith(row)));
    EXPECT_THAT(Scene::FindAll<Hexpop::Test>(Inactive::Include), IsEmpty());
}

TEST_F(DebugPanelTest, NoToolExistsOutsideADebugBuild)
{
    // Undoes what the fixture's constructor set. It has to come before the launch, which decides
    // whether the tools are created.
    Application::SetDebugBuild(false);
    LaunchToMenu();

    EXPECT_FALSE(Diagnostics::IsConnected());
    EXPECT_FALSE(DebugPanel::Instance());
    EXPECT_FALSE(ZConsole::Instance());
    EXPECT_FALSE(Profiler::Instance());

    // Even a scene that asks for the panel by name does not get one: the placed object is gone
    // after a frame.
    const auto placed = LoadScene("- {name: Placed, components: {DebugPanel: }}");
    RunFrames();
    EXPECT_FALSE(placed);
}

}

}
