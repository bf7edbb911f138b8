/*
 * Drives the console in two ways: with lines typed through the input feed, and with Ask() and
 * Converse(), which submit a line, wait until the command is over and look at what follows its
 * echo. Most tests start the tools alone, some over a small scene, and the last two launch the
 * game. Commands come from command classes and from the quick command table given to StartTools().
 * The console keeps its output and its selected object between lines, so the order of the lines in
 * a test matters.
 */
#include "devtools/ToolsTest.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/text/RichText.h"
#include "kit/runtime/diagnostics/ConsoleText.h"
#include "kit/ui/pages/UIManager.h"

namespace Hexpop
{

namespace
{

using ConsoleText::Error;
using ConsoleText::Success;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// What the console writes each time it opens, and all that is left after "clear".
const std::string greeting = "<color=#7F7F7FFF>Write 'help' to see the command list.</color>\n"
                             "<color=#7F7F7FFF>Write 'hide' to close the console.</color>";
const std::string notFound = "This command is not found";

class ConsoleTest : public ToolsTest
{
protected:
    static const std::string& Output() { return ZConsole::Instance()->output->text(); }

    // The text and the Return key arrive in one frame, as they do from a quick typist on a slow machine.
    static void TypeLine(const std::string& line)
    {
        Input::Feed::KeyDown(Key::Enter);
        Input::Feed::KeyUp(Key::Enter);
        Driver::Type(line);
    }

    // The console is reached through its row in the panel, which can be pressed only once the
    // panel is unlocked and "Show all" has brought the row up.
    static void Open()
    {
        Unlock();
        Press("Show all");
        Press("ZConsole");
    }
};

TEST_F(ConsoleTest, OpensFromThePanelAndTakesTypedLines)
{
    StartTools();
    Open();
    EXPECT_EQ(Output(), greeting);
    EXPECT_TRUE(DebugPanel::Instance()->unlockPanel->activeSelf());

    // A blank line leaves no echo at all. The next one is echoed trimmed but in its own case,
    // though the command is found in any case. The third goes in through the Enter button instead
    // of the key.
    TypeLine("   ");
    TypeLine(" HeLLo ");
    RunFrames(2);
    Driver::Type("nonsense");
    Press("Enter");
    EXPECT_EQ(Output(), greeting + "\n<i>> HeLLo</i>\nHello buddy! :)\n<i>> nonsense</i>\n" + notFound);

    TypeLine("clear");
    EXPECT_EQ(Output(), greeting);
    TypeLine("hide");
    EXPECT_FALSE(ZConsole::Instance()->object().activeSelf());
    Open();
    // Hiding does not clear: the echo of "hide" stays between the old greeting and the new one.
    EXPECT_EQ(Output(), greeting + "\n<i>> hide</i>\n" + greeting);
}

TEST_F(ConsoleTest, ASlowCommandGoesOnWhilePausedOrHiddenAndStopsOneStepAfterCancel)
{
    StartTools();
    Open();
    // Stays at zero to the end of the test, so the pauses between the words must not depend on
    // scaled time.
    Time::SetTimeScale(0);

    // The command writes its words one by one with a pause between them, and the double space adds
    // no empty word. After 0.9 seconds only "One" is out. Cancel lets the step under way finish,
    // so "Two" still comes, and "Three" never does.
    TypeLine("hello One  Two Three");
    RunSeconds(0.9f);
    EXPECT_THAT(Output(), EndsWith("Hello buddy! :)\nOne"));
    Press("Cancel");
    ASSERT_TRUE(RunUntil(IsIdle, 0.3f));
    RunSeconds(2);
    EXPECT_THAT(Output(), EndsWith("One\nTwo"));

    TypeLine("hello Four Five");
    TypeLine("hide");
    RunSeconds(1.2f);
    EXPECT_THAT(Output(), EndsWith("Five"));
}

TEST_F(ConsoleTest, TypedMarkupEndsWithItsOwnLine)
{
    StartTools();
    // Leaves each tag open, bold even twice, and ends in a lone bracket, which could swallow the
    // start of whatever is written next.
    Ask("hello <b><b>bold <color=#FF0000FF><size=900%><align=right><i>loud<");
    Ask("hello");

    // The last piece of the parsed output belongs to the answer to the second "hello". A tag that
    // leaked out of the first line would still be in force there.
    const Markup last = ParseRichText(Output(), true).back().markup;
    EXPECT_FALSE(last.bold || last.italic || last.color || last.alignment);
    EXPECT_EQ(last.scale, 1);
}

TEST_F(ConsoleTest, TheOldestEntriesMakeRoomWholeAndTheNewestAlwaysStays)
{
    StartTools();
    const auto console = ZConsole::Instance();
    // The second line takes each entry over a third of the limit, so two fit and three do not.
    // Having two lines, an entry would be left in half if the output were cut line by line.
    const std::string entry = Success(std::string(ZConsole::maxOutputBytes / 3, 'x') + "\nsecond line");
    for (int count = 0; count < 5; ++count)
        console->WriteLine(entry);
    EXPECT_EQ(Output(), entry + "\n" + entry);

    // This entry is over the limit by itself. It pushes out all the others and is still kept
    // uncut.
    const std::string huge(ZConsole::maxOutputBytes + 1, 'y');
    console->WriteLine(huge);
    EXPECT_EQ(Output(), huge);
}

TEST_F(ConsoleTest, HelpIsSortedByEntry)
{
    StartTools(UIManager::Commands());
    const std::string help = Ask("help");
    Lines starts;
    for (const auto line : Split(help, '\n'))
        starts.emplace_back(line.substr(0, line.find(" - ")));

    // Only whole entries are sorted. The lines inside one keep their own order, which is why
    // "scene select" stands before "scene details" and "set resolution" before "set framerate".
    EXPECT_THAT(starts, ElementsAre("clear", "help", "hide", "scene list", "scene select @3", "scene select @root",
                                    "scene select @parent", "scene select ABC", "scene details", "scene destroy",
                                    "serializator test", "set resolution default", "set resolution 480 600",
                                    "set framerate default", "set framerate 20", "ui show MainMenu"));
}

TEST_F(ConsoleTest, QuickCommandsMatchAnywhereAndConvertTheirArguments)
{
    // The parameter types of each function decide which words are taken as arguments. The stray
    // blanks and the tab in the first name must not matter, as it has to match "give me".
    StartTools({
        {"  give \t me ", "", {}, +[](int count, std::string what) { return fmt::format("{} {}", count, what); }},
        {"zoom", "", {}, +[](float factor) { return fmt::format("x{}", factor); }},
        {"quiet", "", {}, +[] {}},
        {"refuse", "", {}, +[] { return QuickCommand::Error("No"); }},
        {"set trap", "", {}, +[] { return std::string("Hidden by the command class"); }},
    });
    // "-3" does not count as a number for an int, so the command is not found, while 99999999999
    // is recognised as one but does not fit, which gives an error of its own. Commas inside a
    // number are dropped: "1,000.5" becomes 1000.5. "set trap" goes to the class behind "set",
    // which answers nothing, and the quick command of that name is not reached.
    Converse({
        {"give me 3 Coins", {"3 Coins"}},
        {"please give me 3 coins now", {"3 coins"}},
        {"Give me 3 coins", {notFound}},
        {"give me -3 coins", {notFound}},
        {"give me 99999999999 coins", {Error("'99999999999' is not a valid number")}},
        {"zoom 1,000.5", {"x1000.5"}},
        {"zoom 1.2.3", {Error("'1.2.3' is not a valid number")}},
        {"zoom ,", {Error("',' is not a valid number")}},
        {"quiet", {}},
        {"refuse", {Error("No")}},
        {"set trap", {}},
    });
}

TEST_F(ConsoleTest, AFailingCommandLeavesTheConsoleUsable)
{
    // Fails only when it is resumed after its first line, so "First" is already written and the
    // error follows it in the console.
    const auto failsLater = +[]() -> Coroutine {
        co_yield ConsoleLine("First");
        throw std::runtime_error("later");
    };
    // "start" has no co_yield and is therefore a plain function that throws as it is called,
    // before there is a coroutine to run.
    StartTools({
        {"step", "", {}, failsLater},
        {"text", "", {}, +[]() -> std::string { throw std::runtime_error("in a text"); }},
        {"start", "", {}, +[]() -> Coroutine { throw std::runtime_error("at the start"); }},
        {"start again", "", {}, +[] { return Answer("The next one"); }},
    });
    Converse({
        {"step", {"First", Error("runtime_error: later")}},
        {"text", {}},
        {"start", {notFound}},
        {"start again", {"The next one"}},
    });
    // "at the start" is logged twice because names match anywhere in a line: "start again" also
    // contains "start", which is tried first and throws once more before the search goes on to the
    // right command.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("in a text"), HasSubstr("at the start"), HasSubstr("at the start")));
}

TEST_F(ConsoleTest, SetChangesOnlyWhatItReports)
{
    StartTools();
    // The size that "set resolution default" must bring back at the end, although 300x600 has been
    // set in between.
    Screen::SetResolution(1000, 800);
    const std::string notIntegers = Error("Error of parsing. Use only integer values.");
    const std::string resolutionUsage = Error("set resolution 480 600 (example)");
    Converse({
        {"set framerate 20", {Success("Frame rate is set to 20")}},
        {"set resolution 300 600", {Success("Resolution is set to 300x600")}},
        {"set", {}},
        {"set FRAMERATE 30", {}},
        {"set framerate", {Error("set framerate 30 (example)")}},
        {"set framerate 1 2", {Error("set framerate 30 (example)")}},
        {"set framerate 2.5", {notIntegers}},
        {"set resolution 480", {resolutionUsage}},
        {"set resolution 0 600", {resolutionUsage}},
        {"set resolution 480 -1", {resolutionUsage}},
        {"set resolution 48000 600", {resolutionUsage}},
        {"set resolution 480 99999999999", {notIntegers}},
    });
    // The refused lines ran after the two accepted ones, so these values also show that none of
    // them changed anything before it was refused.
    EXPECT_EQ(Application::targetFrameRate(), 20);
    EXPECT_EQ(Screen::windowSize(), Vector2(300, 600));

    Converse({
        {"set framerate default", {Success("Frame rate is set to 60")}},
        {"set resolution default", {Success("Resolution is set to 1000x800")}},
    });
    EXPECT_EQ(Screen::windowSize(), Vector2(1000, 800));
}

TEST_F(ConsoleTest, SceneWalksPrintsAndDestroys)
{
    StartTools();
    LoadScene(R"(
        - {name: Tree, children: [{name: Leaf}, {name: Twig, active: false, children: [{name: Bud}]}]}
        - {name: Stone, rect: {}, components: {Toggle: {isOn: true}}}
    )");
    const auto selected = [](const std::string& name) { return Success(name + " is selected"); };
    const std::string childless = Error("Current object doesn't have any childs");
    // Each line starts from the object that the line before left selected. A walk stops at its
    // first bad step but keeps the steps already made: "@0 leaf @root" selects Tree, fails on
    // "leaf" because names are case-sensitive, and never gets to "@root". Destroying an object
    // selects its parent, and the children after it move up, so Twig becomes number 0.
    Converse({
        {"scene   list", {Success("Childs of @Root"), "0. Tree", "1. Stone"}},
        {"scene details", {Error("Can't show details of @Root")}},
        {"scene destroy", {Error("@Root can't be removed")}},
        {"scene select @parent", {Error("@Root is already selected")}},
        {"scene select @x", {Error("Wrong format!")}},
        {"scene select @-1", {Error("Out or range!")}},
        {"scene select @2", {Error("Out or range!")}},
        {"scene select @0 leaf @root", {selected("Tree"), Error("The child is not found")}},
        // A top-level object has no parent to go to, and stays selected.
        {"scene select @parent", {Error("@Root is already selected")}},
        {"scene select Leaf @0", {selected("Leaf"), childless}},
        {"scene list", {Success("Childs of Leaf"), "None..."}},
        // From an object without children every selector is refused.
        {"scene select @ROOT", {childless}},
        {"scene select @parent", {childless}},
        {"scene destroy", {Success("Leaf is removed"), selected("Tree")}},
        {"scene list", {Success("Childs of Tree"), "0. Twig"}},
        {"scene select Twig @parent @ROOT Tree @parent",
         {selected("Twig"), selected("Tree"), selected("@Root"), selected("Tree"), Error("@Root is already selected")}},
        {"scene select @root @1", {selected("@Root"), selected("Stone")}},
    });
    EXPECT_THAT(Ask("scene details"),
                AllOf(StartsWith(Success("Details of Stone")), HasSubstr(ConsoleText::Alias("Toggle") + "\n   "),
                      HasSubstr("\n   isOn: true"), HasSubstr("\n   checkmark: null")));

    // Destroyed behind the console's back while it is selected: the selection must fall back to
    // the root.
    Scene::Find("Stone")->DestroyNow();
    EXPECT_EQ(Ask("scene details"), Error("Can't show details of @Root"));
    EXPECT_THAT(Ask("scene select"), HasSubstr("scene select @1 - to select a child with index # 1\n"));
    for (const char* line : {"scene", "scene LIST"})
        EXPECT_THAT(Ask(line), StartsWith("scene list - show list of child objects\n"));
}

TEST_F(ConsoleTest, ShowsPagesOfTheGame)
{
    LaunchToMenu();
    EXPECT_EQ(Ask("ui show Upgrade"), Success("Success!"));
    EXPECT_TRUE(Driver::WaitForPage("Upgrade"));
}

TEST_F(ConsoleTest, DestroyingARunningGamePieceByPieceCostsOnlyLogLines)
{
    LaunchToMenu();
    StartSession();
    Log::SetConsoleThreshold(LogType::Exception);

    // A grandchild, a child and then the whole of each top-level object, with the game shooting in between.
    constexpr int rounds = 45;
    // Each path starts at the root, so the selection left by the round before does not matter.
    // Where a branch is not deep enough, the walk stops early and the object reached last is
    // destroyed instead.
    for (int round = 0; round < rounds; ++round)
    {
        for (const char* path : {"@0 @0 @0", "@0 @0", "@0"})
        {
            Ask(fmt::format("scene select @root {}", path));
            Ask("scene details");
            Ask("scene destroy");
            Ask("clear");
        }
        Driver::Tap(Screen::size() * Vector2(0.5f, 0.3f));
    }
    EXPECT_EQ(Ask("hello"), "Hello buddy! :)");
    // The page manager is gone, so the rounds did take the game apart, and the console outlived
    // it.
    EXPECT_FALSE(UIManager::Instance());
    TakeErrors();
}

}

}
