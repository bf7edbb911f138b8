#pragma once

#include "devtools/console/ICommand.h"

#include <map>
#include <span>

namespace Zerith
{

// A command whose second word, matched exactly, picks what it does.
class CommandGroup : public ICommand
{
public:
    Coroutine Execute(Words args) final;

protected:
    struct Example
    {
        std::string_view words;
        std::string_view effect;
    };

    // A help line for each.
    std::string HelpFor(std::span<const Example> examples) const;
    // What runs when the second word is missing or unknown. By default nothing.
    virtual Coroutine Fallback() const { return nullptr; }

    // Each gets the words after its own.
    std::map<std::string, std::function<Coroutine(Words)>> sublogics;
};

}
