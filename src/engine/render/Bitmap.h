#pragma once

#include "engine/core/Color.h"

#include <filesystem>
#include <vector>

namespace Vantra
{

// Pixels in memory, top row first.
struct Bitmap
{
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    static Bitmap Filled(int width, int height, Color32 color = {})
    {
        return {width, height, std::vector(static_cast<std::size_t>(width) * height, color)};
    }

    // Bytes in a row.
    int pitch() const { return width * static_cast<int>(sizeof(Color32)); }

    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Color32& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    // Makes the folder when it is missing. Throws on failure.
    void SavePng(const std::filesystem::path& path) const;
};

}
