#pragma once

#include "devtools/DevTools.h"
#include "devtools/console/ZConsole.h"
#include "devtools/panel/DebugPanel.h"
#include "engine/platform/Application.h"
#include "kit/utilities/text/Strings.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace Hexpop
{

// A debug build. A test either launches the game, or starts the tools alone over a scene of its own.
class ToolsTest : public GameTest
{
protected:
    using Lines = std::vector<std::string>;

    ToolsTest() { Application::SetDebugBuild(true); }

    static void StartTools(const QuickCommandTable& quickCommands = {})
    {
        RegisterComponents(DevTools::Components());
        RegisterSerializables(DevTools::Serializables());
        DevTools::Start(quickCommands);
        RunFrames();
    }

    // Taps the button with that caption.
    static void Press(std::string_view caption)
    {
        RunFrames();
        EXPECT_TRUE(Driver::Tap(Driver::FindText(caption))) << caption;
    }

    static void Unlock() { EXPECT_TRUE(Driver::Tap(DebugPanel::Instance()->unlockPanel)); }

    // The rows and action buttons that the panel shows.
    static Lines Rows() { return Driver::VisibleTexts(DebugPanel::Instance()->logContent); }

    static bool IsIdle() { return ZConsole::Instance()->enter->object().activeSelf(); }

    // Runs a line to its end, and gives what the console wrote after the echo.
    static std::string Ask(const std::string& line)
    {
        const auto console = ZConsole::Instance();
        console->object().SetActive(true);
        console->OnSubmit(line);
        EXPECT_TRUE(RunUntil(IsIdle)) << line;

        const std::string& output = console->output->text();
        const std::string echo = fmt::format("<i>> {}</i>", Trim(line));
        const auto echoStart = output.rfind(echo);
        return echoStart == output.npos ? "" : std::string(Trim(output.substr(echoStart + echo.size())));
    }

    // Each line with the answer that it must get, in order.
    static void Converse(const std::vector<std::pair<std::string, Lines>>& dialogue)
    {
        for (const auto& [line, answer] : dialogue)
            EXPECT_EQ(Ask(line), Join(answer, "\n")) << "> " << line;
    }
};

}
