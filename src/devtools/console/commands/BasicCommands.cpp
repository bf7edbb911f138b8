/*
 * Implements the simplest commands. Help gathers its text at once and gives it as one answer, hide
 * and clear act on the console window and then yield a frame, and hello yields word by word with a
 * wait after each.
 */
#include "devtools/console/commands/BasicCommands.h"

#include "devtools/console/Commands.h"
#include "devtools/console/ZConsole.h"
#include "engine/core/Time.h"
#include "engine/scene/Waits.h"
#include "kit/utilities/text/Strings.h"

#include <algorithm>

namespace Zerith
{

namespace
{

constexpr float secondsPerWord = 1;

}

Coroutine HelpCommand::Execute(Words)
{
    auto entries = Commands::HelpEntries();
    std::ranges::stable_sort(entries, InvariantLess());
    return Answer(Join(entries, "\n") + "\n");
}

Coroutine HideCommand::Execute(Words)
{
    ZConsole::Instance()->object().SetActive(false);
    // The window is inactive by now, but the routine runs on the updater's object and can still
    // finish.
    co_yield nextFrame;
}

Coroutine ClearCommand::Execute(Words)
{
    ZConsole::Instance()->Clear();
    co_yield nextFrame;
}

Coroutine HelloWorld::Execute(Words args)
{
    co_yield ConsoleLine("Hello buddy! :)");
    for (const std::string& word : args)
    {
        co_yield ConsoleLine(word);
        // Unscaled, or over a paused game the run could neither end nor be cancelled.
        co_yield WaitUntil([end = Time::unscaledTime() + secondsPerWord] { return Time::unscaledTime() >= end; });
    }
}

}
