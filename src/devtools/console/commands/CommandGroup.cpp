/*
 * Picks a routine by the second word of a line and formats help lines that start with the group's
 * name.
 */
#include "devtools/console/commands/CommandGroup.h"

#include <fmt/core.h>

namespace Zerith
{

Coroutine CommandGroup::Execute(Words args)
{
    const auto found = args.empty() ? sublogics.end() : sublogics.find(args.front());
    // The picked word is cut off: {"select", "@3"} hands {"@3"} to the entry for "select".
    return found == sublogics.end() ? Fallback() : found->second({args.begin() + 1, args.end()});
}

std::string CommandGroup::HelpFor(std::span<const Example> examples) const
{
    std::string help;
    for (const auto& [words, effect] : examples)
        help += fmt::format("{} {} - {}\n", GetName(), words, effect);
    return help;
}

}
