/*
 * Handles the window size and the target frame rate. Each entry checks its words, applies the
 * value through the engine and gives back one line of text, coloured as success or error. The size
 * to return to is read once, in the constructor, so later changes don't affect it.
 */
#include "devtools/console/commands/SetCommands.h"

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "kit/runtime/diagnostics/ConsoleText.h"
#include "kit/utilities/text/NumberText.h"

#include <fmt/core.h>

namespace Zerith
{

namespace
{

// The help text spells this number out, so the two have to change together.
constexpr int defaultFramerate = 60;
// In pixels. No display is larger, and a mistyped size could take all the memory there is.
constexpr int maxSide = 8192;

constexpr std::string_view resolutionUsage = "set resolution 480 600 (example)";
constexpr std::string_view framerateUsage = "set framerate 30 (example)";
constexpr std::string_view notIntegers = "Error of parsing. Use only integer values.";

// Looks at the first word only, so words after "default" are ignored.
bool AsksForDefault(const ICommand::Words& args)
{
    return !args.empty() && args.front() == "default";
}

std::string ApplyResolution(int width, int height)
{
    Screen::SetResolution(width, height);
    return ConsoleText::Success(fmt::format("Resolution is set to {}x{}", width, height));
}

std::string ApplyFramerate(int framesPerSecond)
{
    Application::SetTargetFrameRate(framesPerSecond);
    // Reads the rate back instead of repeating the argument, so the answer shows what the
    // application now holds.
    return ConsoleText::Success(fmt::format("Frame rate is set to {}", Application::targetFrameRate()));
}

}

SetCommands::SetCommands() : defaultResolution(RoundToInt(Screen::windowSize().x), RoundToInt(Screen::windowSize().y))
{
    // The setting is changed while the routine is being made, since the argument of Answer is
    // evaluated first; the routine itself only carries the text.
    sublogics = {
        {"resolution", [this](const Words& args) { return Answer(SetResolution(args)); }},
        {"framerate", [](const Words& args) { return Answer(SetFramerate(args)); }},
    };
}

std::string SetCommands::Help() const
{
    constexpr Example examples[] = {
        {"resolution default", "change screen resolution to default"},
        {"resolution 480 600", "change screen resolution to 480x600"},
        {"framerate default", "change target FPS to default (60)"},
        {"framerate 20", "change target FPS to 20"},
    };
    return HelpFor(examples);
}

std::string SetCommands::SetResolution(const Words& args) const
{
    if (AsksForDefault(args))
        return ApplyResolution(defaultResolution.X(), defaultResolution.Y());
    if (args.size() != 2)
        return ConsoleText::Error(resolutionUsage);

    const auto width = TryParseInt(args[0]);
    const auto height = TryParseInt(args[1]);
    if (!width || !height)
        return ConsoleText::Error(notIntegers);
    // Both sides must lie in 1 to 8192. "0 600" fails on the smaller side and "480 9000" on the
    // larger, and both get the usage line, while "480 x" was already refused as not an integer.
    if (std::min(*width, *height) < 1 || std::max(*width, *height) > maxSide)
        return ConsoleText::Error(resolutionUsage);
    return ApplyResolution(*width, *height);
}

std::string SetCommands::SetFramerate(const Words& args)
{
    if (AsksForDefault(args))
        return ApplyFramerate(defaultFramerate);
    if (args.size() != 1)
        return ConsoleText::Error(framerateUsage);

    const auto framesPerSecond = TryParseInt(args.front());
    return framesPerSecond ? ApplyFramerate(*framesPerSecond) : ConsoleText::Error(notIntegers);
}

}
