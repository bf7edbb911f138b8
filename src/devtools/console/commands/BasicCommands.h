/*
 * Declares four commands that differ in their name and in the routine that Execute returns. Those
 * with a help line build it from GetName, so the word to type and the word in the list can't drift
 * apart.
 */
#pragma once

#include "devtools/console/ICommand.h"

namespace Zerith
{

class HelpCommand final : public ICommand
{
public:
    std::string GetName() const override { return "help"; }
    std::string Help() const override { return GetName() + " - show the list of commands"; }
    Coroutine Execute(Words args) override;
};

class HideCommand final : public ICommand
{
public:
    std::string GetName() const override { return "hide"; }
    std::string Help() const override { return GetName() + " - close the console"; }
    Coroutine Execute(Words args) override;
};

class ClearCommand final : public ICommand
{
public:
    std::string GetName() const override { return "clear"; }
    std::string Help() const override { return GetName() + " - clear the console"; }
    Coroutine Execute(Words args) override;
};

// An example of a command that takes its time: it repeats its arguments, one a second.
class HelloWorld final : public ICommand
{
public:
    // With no Help of its own, this command can be typed but is not listed.
    std::string GetName() const override { return "hello"; }
    Coroutine Execute(Words args) override;
};

}
