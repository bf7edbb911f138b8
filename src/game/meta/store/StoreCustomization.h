#pragma once

#include <string>
#include <vector>

// Shows the player how a purchase is going.
namespace Hexpop::StoreCustomization
{

// A launch method, after the integrations are loaded.
void InitializeOnLoad();

std::vector<std::string> GetKeys();

}
