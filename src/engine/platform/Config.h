#pragma once

#include <string>
#include <string_view>

// The configuration file, "config.yaml" in the content folder, read on first use. Usable from any thread.
namespace Vantra::Config
{

// By section and key, as in "application.version". Throws ContentError when the entry is missing.
std::string Text(std::string_view path);

// Replaces an entry for this run. For tests and the sandbox.
void Override(std::string path, std::string value);

}
