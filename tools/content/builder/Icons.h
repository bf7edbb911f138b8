#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace Hexpop::Content
{

// The sides in pixels of the icons that desktops still ask for beside a scalable one.
constexpr std::array iconSides{16, 22, 24, 32, 48, 64, 128, 256, 512};

// Draws an SVG file at each of those sides, as <folder>/<side>x<side>/apps/<name>.png, the layout of an icon theme.
// An icon newer than the file is left alone. Throws when the file cannot be drawn or an icon written.
void DrawIcons(const std::filesystem::path& svg, const std::string& name, const std::filesystem::path& folder);

}
