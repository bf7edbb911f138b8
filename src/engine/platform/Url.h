#pragma once

#include <functional>
#include <string>

namespace Vantra::Url
{

// Hands an https, mailto or market address to the system, without a shell. Anything else is refused and logged.
bool Open(const std::string& address);

using Opener = std::function<bool(const std::string& address)>;

// Until an opener is set, addresses go nowhere: a headless run must not start browsers.
void SetOpener(Opener opener);
bool OpenWithSystem(const std::string& address);

}
