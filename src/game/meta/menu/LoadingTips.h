#pragma once

#include <string>
#include <vector>

// Puts a random tip on the loading page each time it is shown.
namespace Hexpop::LoadingTips
{

// A launch method.
void Initialize();

std::vector<std::string> GetKeys();

}
