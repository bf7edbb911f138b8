#include "engine/platform/Window.h"

#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WindowInput.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

namespace Vantra::Window
{

namespace
{

using SteadyClock = std::chrono::steady_clock;

constexpr float defaultAspect = 9.f / 16.f;
// Of the desktop's usable height; the rest is for the title bar.
constexpr float defaultHeightShare = 0.9f;
constexpr int fallbackHeight = 960;
constexpr Size minSize{180, 320};
constexpr int iconSide = 128;
constexpr int fallbackFrameRate = 60;

void StartVideo()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A window is on a desktop, where the controls follow the mouse alone: the first finger on a touch screen is it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The window's class, or its application's on Wayland, is what a desktop matches with the launcher; by default SDL
    // takes the executable's name, which a package may change.
    const std::string windowClass = Application::identifier();
    for (const char* variable : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"})
        setenv(variable, windowClass.c_str(), 0);
    // Without a runtime folder the Wayland library cannot connect, and says so on stderr.
    if (!std::getenv("XDG_RUNTIME_DIR") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");

    // Lacking a display, SDL falls back by itself to a driver that shows nothing.
    const auto showsNothing = [](std::string_view driver) { return driver == "offscreen" || driver == "dummy"; };
    const char* const asked = std::getenv("SDL_VIDEODRIVER");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || (showsNothing(SDL_GetCurrentVideoDriver()) && !(asked && *asked)))
        throw std::runtime_error("There is no display to open a window on (see DISPLAY or WAYLAND_DISPLAY)");
}

Size DefaultSize()
{
    SDL_Rect desktop{};
    const bool isKnown = SDL_GetDisplayUsableBounds(0, &desktop) == 0 && desktop.h > 0;
    const float height =
        isKnown ? std::min(desktop.h * 1.f, desktop.w / defaultAspect) * defaultHeightShare : fallbackHeight;
    return {RoundToInt(height * defaultAspect), RoundToInt(height)};
}

void SetIcon(SDL_Window* window)
{
    if (const auto sprite = Sprite::Find("app-icon"))
        SDL_SetWindowIcon(window, Sdl::SurfaceOver(sprite->Rasterize(iconSide, iconSide)).get());
}

void QuitOnSignals()
{
    for (const int signal : {SIGTERM, SIGINT})
        std::signal(signal, [](int) { Application::Quit(); });
}

void HandleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event)
    {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Application::SetFocused(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Input::Feed::CancelAll();
        Application::SetFocused(false);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        Screen::MatchWindow();
        break;
    }
}

void HandleEvents(GraphicsDevice& device)
{
    for (SDL_Event event; SDL_PollEvent(&event);)
    {
        if (event.type == SDL_QUIT)
            Application::Quit();
        else if (event.type == SDL_WINDOWEVENT)
            HandleWindowEvent(event.window);
        else if (event.type == SDL_RENDER_DEVICE_RESET)
            device.Reset();
        else
            FeedInput(event, device.window());
    }
}

SteadyClock::duration FramePeriod(SDL_Window* window)
{
    int rate = Application::targetFrameRate();
    if (SDL_DisplayMode mode; rate <= 0 && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0)
        rate = mode.refresh_rate;
    return SteadyClock::duration(std::chrono::seconds(1)) / (rate > 0 ? rate : fallbackFrameRate);
}

}

void Open(const Options& options)
{
    StartVideo();
    const Size size = options.size ? *options.size : DefaultSize();
    Sdl::Owned<SDL_Window> window(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window)
        Sdl::Fail("Cannot open a window");

    // Starting OpenGL may make the window anew, so it is shown only afterwards.
    GraphicsDevice& device = GraphicsDevice::Open(std::move(window));
    SDL_SetWindowMinimumSize(device.window(), std::min(minSize.width, size.width),
                             std::min(minSize.height, size.height));
    SetIcon(device.window());
    SDL_ShowWindow(device.window());
    Screen::MatchWindow();
    device.Clear(Color::black);
    device.Present();
    QuitOnSignals();
}

void Run()
{
    GraphicsDevice* const device = GraphicsDevice::OnScreen();
    if (!device)
        throw std::logic_error("The window is not open");

    auto frameStart = SteadyClock::now();
    auto due = frameStart;
    while (!Application::IsQuitRequested())
    {
        const auto lastStart = std::exchange(frameStart, SteadyClock::now());
        HandleEvents(*device);
        Engine::Step(std::chrono::duration<float>(frameStart - lastStart).count());

        Application::keepsScreenAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        if (!(SDL_GetWindowFlags(device->window()) & SDL_WINDOW_MINIMIZED))
        {
            Rendering::DrawWindow();
            device->Present();
        }

        // Deadlines add up, so oversleeping does not lower the rate; but time lost to a slow frame is not made up for.
        due = std::max(due + FramePeriod(device->window()), SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
}

}
