#pragma once

#include "devtools/console/commands/CommandGroup.h"
#include "kit/utilities/math/int2.h"

namespace Zerith
{

// Changes the window's size and the frame rate.
class SetCommands final : public CommandGroup
{
public:
    SetCommands();

    std::string GetName() const override { return "set"; }
    std::string Help() const override;

private:
    // Both give their answer.
    std::string SetResolution(const Words& args) const;
    static std::string SetFramerate(const Words& args);

    // What the window had when the first line was typed.
    int2 defaultResolution;
};

}
