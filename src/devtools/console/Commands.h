#pragma once

#include "devtools/console/ICommand.h"

// What the console knows, and how a typed line finds it. The command classes are made for the first line.
namespace Zerith::Commands
{

// Appends to the quick commands, which are tried in order.
void Register(const QuickCommandTable& table);

// Runs one line. Whatever the command writes goes to `output`, and so does its failure.
Coroutine Execute(std::string command, std::function<void(const std::string&)> output);

// The help of every command that has any, trimmed and in no order.
std::vector<std::string> HelpEntries();

}
