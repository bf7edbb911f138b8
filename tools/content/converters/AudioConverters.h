#pragma once

#include "content/builder/Converter.h"

namespace Hexpop::Content
{

// Gives sounds/NAME.wav, or sounds/NAME-1.wav and so on for a recipe with variants; .ogg instead where that is much
// smaller.
std::vector<Product> ConvertSound(const std::vector<std::filesystem::path>& sources);

// Gives music/NAME.ogg.
std::vector<Product> ConvertSong(const std::vector<std::filesystem::path>& sources);

}
