/*
 * Turns the program's arguments into the fields of a GameOptions, and a mistake in them into one
 * printed line and an exit status. AddTo hangs callbacks on the parser, ParseCommandLine runs it
 * so that they fill the object, and SetUpLog then applies the verbosity. They have to be called in
 * that order, since the fields hold their defaults until the parsing.
 */
#include "app/CommandLine.h"

#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/core/TryParse.h"

#include <CLI/CLI.hpp>

namespace Hexpop
{

namespace
{

constexpr int usageStatus = 2;
constexpr int smallestSide = 64;
constexpr int largestSide = 8192;
constexpr char verboseVariable[] = "HEXPOP_VERBOSE";

// Text that does not parse counts as 0, which is below the smallest side, so it gets the same
// error as a number out of range.
int ParseSide(std::string_view text)
{
    const int side = TryParse<int>(text).value_or(0);
    if (side < smallestSide || side > largestSide)
        throw CLI::ValidationError("--size", "needs WxH such as 540x960, with sides from 64 to 8192");
    return side;
}

Window::Size ParseSize(std::string_view text)
{
    const auto cross = text.find('x');
    // "540x960" gives 540 and 960. Without an x, npos + 1 would wrap round to 0 and "540" would
    // pass as a square, hence the separate case.
    return {ParseSide(text.substr(0, cross)), ParseSide(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

}

void GameOptions::AddTo(CLI::App& commandLine)
{
    const auto add = [&](const char* name, const char* value, const char* help,
                         const std::function<void(const std::string&)>& take) {
        return commandLine.add_option_function<std::string>(name, take, help)->option_text(value);
    };

    // An empty path would mean the user's own folder, so an empty argument is refused instead of
    // being taken for the default.
    add("--data-dir", "DIR", "Where saves are kept", [this](const std::string& path) {
        dataFolder = path;
    })->check([](const std::string& path) { return path.empty() ? "needs the name of a folder" : ""; });
    add("--services", "offline|sandbox", "What stands in for adverts, billing and the games service",
        [this](const std::string& mode) {
            boot.services = mode == "sandbox" ? ServiceMode::Sandbox : ServiceMode::Offline;
        })
        ->check(CLI::IsMember({"offline", "sandbox"}));
    add("--size", "WxH", "The size of the window", [this](const std::string& text) { size = ParseSize(text); });
    // A desktop program is quiet while all is well.
    commandLine.add_flag("--verbose", verbose, "Prints the whole log, not only its warnings and errors")
        ->envname(verboseVariable);
}

void GameOptions::SetUpLog() const
{
    Log::SetConsoleThreshold(verbose ? LogType::Info : LogType::Warning);
}

std::optional<int> ParseCommandLine(CLI::App& commandLine, int argumentCount, char** arguments)
{
    commandLine.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return app->get_name() + ": " + Printable(error.what()) + " (see --help)\n";
    });
    try
    {
        commandLine.parse(argumentCount, arguments);
        return std::nullopt;
    }
    catch (const CLI::ParseError& error)
    {
        // Asking for the help or the version also arrives here as an exception, with the status 0.
        // The library's various codes for real mistakes all become 2.
        return commandLine.exit(error) == 0 ? 0 : usageStatus;
    }
}

}
