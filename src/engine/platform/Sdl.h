#pragma once

#include "engine/render/Bitmap.h"

#include <SDL.h>

#include <memory>

// For the engine's own source files only.
namespace Vantra::Sdl
{

struct Deleter
{
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

// Throws std::runtime_error: `what`, then SDL's own account.
[[noreturn]] void Fail(const std::string& what);

// Frees the surface. Null gives an empty bitmap.
Bitmap TakeBitmap(SDL_Surface* surface);
// Shares the bitmap's pixels, for reading.
Owned<SDL_Surface> SurfaceOver(const Bitmap& bitmap);

}
