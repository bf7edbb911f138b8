#pragma once

#include "app/Boot.h"
#include "engine/platform/Window.h"

#include <filesystem>
#include <optional>

namespace CLI
{
class App;
}

namespace Hexpop
{

// The options that the game shares with the tools that run it.
struct GameOptions
{
    // Empty for the user's own.
    std::filesystem::path dataFolder;
    std::optional<Window::Size> size;
    BootOptions boot;

    // This object must outlive the parsing.
    void AddTo(CLI::App& commandLine);
};

// Nothing when the program should go on. Otherwise the help, the version or one line on the mistake has been printed,
// and the result is the exit status.
std::optional<int> ParseCommandLine(CLI::App& commandLine, int argumentCount, char** arguments);

}
