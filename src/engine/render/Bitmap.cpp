/*
 * Writes a bitmap as a PNG file through SDL_image; when the surface or the writing fails,
 * Sdl::Fail gets the path.
 */
#include "engine/render/Bitmap.h"

#include "engine/platform/Sdl.h"

#include <SDL_image.h>

namespace Vantra
{

void Bitmap::SavePng(const std::filesystem::path& path) const
{
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    const auto surface = Sdl::SurfaceOver(*this);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        Sdl::Fail("Cannot write " + path.string());
}

}
