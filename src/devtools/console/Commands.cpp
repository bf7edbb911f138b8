/*
 * Finds and runs what is typed into the console. A line is first matched by its first word against
 * the built-in commands, then offered whole to the quick commands that other layers registered.
 * Execute drives the command that was found and passes its lines to the output.
 */
#include "devtools/console/Commands.h"

#include "devtools/console/commands/BasicCommands.h"
#include "devtools/console/commands/SceneResearch.h"
#include "devtools/console/commands/SetCommands.h"
#include "engine/core/ProcessWide.h"
#include "kit/runtime/diagnostics/ConsoleText.h"
#include "kit/utilities/text/Regex.h"
#include "kit/utilities/text/Strings.h"

#include <fmt/core.h>

#include <map>

namespace Zerith::Commands
{

namespace
{

struct Registry
{
    Registry()
    {
        const std::shared_ptr<ICommand> all[] = {
            std::make_shared<HelpCommand>(), std::make_shared<HideCommand>(), std::make_shared<ClearCommand>(),
            std::make_shared<HelloWorld>(),  std::make_shared<SetCommands>(), std::make_shared<SceneResearch>(),
        };
        for (const auto& command : all)
            commands[ToLower(command->GetName())] = command;
    }

    std::map<std::string, std::shared_ptr<ICommand>> commands;
    Regex wordSplitter{R"(\s+)"};
};

QuickCommandTable& quickCommands()
{
    return ProcessWide<QuickCommandTable>();
}

Coroutine FindLogic(const std::string& line)
{
    const auto& [commands, wordSplitter] = ProcessWide<Registry>();
    auto words = wordSplitter.Split(line);
    // Spaces at either end leave empty pieces: " help " splits into "", "help" and "".
    std::erase(words, "");
    if (words.empty())
        return nullptr;

    // A built-in command gets the words after its name, and hides any quick command that would
    // accept the same line.
    if (const auto found = commands.find(ToLower(words.front())); found != commands.end())
        return found->second->Execute({words.begin() + 1, words.end()});

    for (const QuickCommand& quickCommand : quickCommands())
    {
        if (Coroutine logic; quickCommand.TryExecute(line, logic))
            return logic;
    }
    return Answer("This command is not found");
}

}

void Register(const QuickCommandTable& table)
{
    quickCommands().insert(quickCommands().end(), table.begin(), table.end());
}

// Both parameters are taken by value, since the coroutine goes on after the caller's own strings
// may be gone.
Coroutine Execute(std::string command, std::function<void(const std::string&)> output)
{
    try
    {
        const Coroutine logic = FindLogic(command);
        while (logic.MoveNext())
        {
            const Coroutine yielded = logic.Current();
            if (const auto* line = dynamic_cast<const ConsoleLine*>(yielded.Get()))
                output(line->text);
            // Everything is passed on, lines included, so a wait inside the command still holds up
            // this coroutine.
            co_yield yielded;
        }
    }
    catch (const std::exception& failure)
    {
        // A failure while finding or running the command ends it with an error line, and does not
        // reach whoever runs the coroutine.
        output(ConsoleText::Error(fmt::format("{}: {}", TypeName(typeid(failure)), failure.what())));
    }
}

std::vector<std::string> HelpEntries()
{
    std::vector<std::string> entries;
    // Built-in commands come sorted by their lower-case names, quick commands in the order of
    // registration. Those with a blank help text are left out.
    for (const auto& [name, command] : ProcessWide<Registry>().commands)
        entries.emplace_back(Trim(command->Help()));
    for (const QuickCommand& quickCommand : quickCommands())
        entries.emplace_back(Trim(quickCommand.Help()));
    std::erase(entries, "");
    return entries;
}

}
