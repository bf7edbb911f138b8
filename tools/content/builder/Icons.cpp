/*
 * Rasterizes one SVG file into a PNG for each side in `iconSides`, skipping those that are already
 * up to date.
 */
#include "content/builder/Icons.h"

#include "engine/core/Files.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

namespace Hexpop::Content
{

namespace fs = std::filesystem;

void DrawIcons(const fs::path& svg, const std::string& name, const fs::path& folder)
{
    const Vantra::Sprite sprite(name, Vantra::Files::Read(svg));
    for (const int side : iconSides)
    {
        const fs::path icon = folder / fmt::format("{0}x{0}/apps/{1}.png", side, name);
        // The icon has to be strictly newer: with equal times it is drawn again, since the SVG may
        // have changed just after.
        if (fs::exists(icon) && fs::last_write_time(icon) > fs::last_write_time(svg))
            continue;
        const Vantra::Bitmap bitmap = sprite.Rasterize(side, side);
        if (bitmap.pixels.empty())
            throw std::runtime_error(fmt::format("{} cannot be drawn", svg.string()));
        bitmap.SavePng(icon);
    }
}

}
