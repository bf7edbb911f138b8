#pragma once

#include "services/Services.h"

#include <string>
#include <vector>

// The back ends of a desktop, which has no phone's services. They use no network, and say so when they are asked for
// what they lack.
namespace Zerith::Offline
{

Backends Make();
std::vector<std::string> GetKeys();

}
