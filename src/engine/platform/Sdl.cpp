/*
 * Turns SDL errors into exceptions and carries pixels between SDL surfaces and bitmaps, by copy in
 * TakeBitmap and by sharing in SurfaceOver.
 */
#include "engine/platform/Sdl.h"

#include <stdexcept>

namespace Vantra::Sdl
{

void Fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

Bitmap TakeBitmap(SDL_Surface* surface)
{
    // Owned from the start, so the surface is freed on every way out.
    const Owned<SDL_Surface> owned(surface);
    if (!surface)
        return {};
    Bitmap bitmap = Bitmap::Filled(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.pitch());
    return bitmap;
}

Owned<SDL_Surface> SurfaceOver(const Bitmap& bitmap)
{
    constexpr int bitsPerPixel = 32;
    // SDL does not free pixels it was handed, and the bitmap must outlive the surface.
    return Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(bitmap.pixels.data()),
                                                                 bitmap.width, bitmap.height, bitsPerPixel,
                                                                 bitmap.pitch(), SDL_PIXELFORMAT_RGBA32));
}

}
