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
    // Prints the whole log, not only its warnings and errors.
    bool verbose = false;

    // This object must outlive the parsing.
    void AddTo(CLI::App& commandLine);
    // Sends what the log holds beyond warnings and errors to stderr only when verbose.
    void SetUpLog() const;
};

// Nothing when the program should go on. Otherwise the help, the version or one line on the mistake has been printed,
// and the result is the exit status.
std::optional<int> ParseCommandLine(CLI::App& commandLine, int argumentCount, char** arguments);

}
