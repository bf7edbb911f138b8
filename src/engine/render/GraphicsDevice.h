#pragma once

#include "engine/platform/Sdl.h"
#include "engine/render/DrawList.h"

#include <functional>

namespace Vantra
{

// Turns draw lists into pixels: with OpenGL where there is any, else in software.
class GraphicsDevice
{
public:
    // Takes the window over. Throws when nothing can draw into it.
    static GraphicsDevice& Open(Sdl::Owned<SDL_Window> window);
    // The open device; else one that needs no display, opened now.
    static GraphicsDevice& Get();
    // The open device, if it draws into the game's window.
    static GraphicsDevice* OnScreen();

    explicit GraphicsDevice(Sdl::Owned<SDL_Window> window);

    SDL_Window* window() const { return _window.get(); }
    // Of the window, in drawable pixels.
    Vector2 outputSize() const;

    void Clear(Color color);
    // Draws the list that many pixels from the target's left edge.
    void Submit(const DrawList& list, int left = 0);
    void Present();

    // What `draw` makes of a target of that size.
    Bitmap Capture(int width, int height, const std::function<void()>& draw);

    // The driver has lost its textures.
    void Reset();

private:
    Sdl::Owned<SDL_Window> _window;
    Sdl::Owned<SDL_Renderer> renderer;
    Sdl::Owned<SDL_Texture> atlas;
    std::vector<SDL_Vertex> vertices;
};

}
