#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Vantra::Url
{

// Hands an https, mailto or market address to the system, without a shell. Anything else is refused and logged.
bool Open(const std::string& address);

// Percent-encodes everything but letters, digits and "-._~", for use as a value in a query.
std::string Escape(std::string_view text);

using Opener = std::function<bool(const std::string& address)>;

// Until an opener is set, addresses go nowhere: a headless run must not start browsers.
void SetOpener(Opener opener);
bool OpenWithSystem(const std::string& address);

}
