#pragma once

#include "kit/runtime/diagnostics/QuickCommand.h"

#include <string>
#include <vector>

namespace Zerith
{

// A console command that the first word of a line calls. There is one of each, so it may keep state between lines.
class ICommand : public Object
{
public:
    using Words = std::vector<std::string>;

    virtual std::string GetName() const = 0;
    // `args` are the words after the name. The routine yields a ConsoleLine to write, or something to wait for.
    virtual Coroutine Execute(Words args) = 0;
    // Empty for a command that the help does not list.
    virtual std::string Help() const { return {}; }
};

}
