/*
 * Keeps the window's size and dpi, and derives the picture from that size on each call.
 * MatchWindow takes both from the open window; with no window, SetResolution stores the size
 * itself.
 */
#include "engine/platform/Screen.h"

#include "engine/core/ProcessWide.h"
#include "engine/render/GraphicsDevice.h"

#include <algorithm>

namespace Vantra::Screen
{

namespace
{

// A wider window gets bars at its sides.
constexpr float maxAspect = 3.f / 4.f;
constexpr float defaultDpi = 96;
constexpr int maxSide = 16384;

struct State
{
    Vector2 windowSize{540, 960};
    float dpi = defaultDpi;
};

void SetWindowSize(Vector2 size)
{
    // The lower bound of 1 keeps aspect from dividing by zero.
    ProcessWide<State>().windowSize = {Clamp<float>(size.x, 1, maxSide), Clamp<float>(size.y, 1, maxSide)};
}

}

int width()
{
    return RoundToInt(size().x);
}

int height()
{
    return RoundToInt(size().y);
}

Vector2 size()
{
    const Vector2 window = windowSize();
    // A window of 1920 by 1080 gives min(1920, 1080 * 0.75) = 810 by 1080. Rounding up keeps a
    // capped width whole and at least 1.
    return {std::min(window.x, std::ceil(window.y * maxAspect)), window.y};
}

float aspect()
{
    return size().x / size().y;
}

float dpi()
{
    return ProcessWide<State>().dpi;
}

Vector2 windowSize()
{
    return ProcessWide<State>().windowSize;
}

Rect areaInWindow()
{
    // With 1920 - 810 = 1110 pixels to spare the picture starts at 555; floor keeps its left edge
    // on a whole pixel.
    return {std::floor((windowSize().x - size().x) / 2), 0, size().x, size().y};
}

void SetResolution(int width, int height)
{
    if (const GraphicsDevice* device = GraphicsDevice::OnScreen())
        SDL_SetWindowSize(device->window(), Clamp(width, 1, maxSide), Clamp(height, 1, maxSide));
    else
        SetWindowSize({static_cast<float>(width), static_cast<float>(height)});
}

void MatchWindow()
{
    const GraphicsDevice* device = GraphicsDevice::OnScreen();
    if (!device)
        return;
    SetWindowSize(device->outputSize());

    float measured = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(device->window()), nullptr, &measured, nullptr);
    // measured stays 0 when SDL cannot tell the dpi.
    ProcessWide<State>().dpi = measured > 0 ? measured : defaultDpi;
}

}
