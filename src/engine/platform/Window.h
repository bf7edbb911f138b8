#pragma once

#include <optional>
#include <string>

// The game's one window.
namespace Vantra::Window
{

struct Size
{
    int width = 0;
    int height = 0;
};

struct Options
{
    std::string title;
    // By default a portrait window that fits the desktop.
    std::optional<Size> size;
};

// From here on Screen has the window's size. Throws std::runtime_error, with one line for the user, when there is no
// display.
void Open(const Options& options);

// Feeds the input, steps the engine and draws, until Application::Quit, the window's close button, SIGTERM or SIGINT.
// The caller then runs Engine::Shutdown.
void Run();

}
