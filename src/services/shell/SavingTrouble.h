#pragma once

#include <string>
#include <vector>

// What the player is told when the save cannot be written, as on a full disk: the log is not for them.
namespace Zerith::SavingTrouble
{

void Tell();
std::vector<std::string> GetKeys();

}
