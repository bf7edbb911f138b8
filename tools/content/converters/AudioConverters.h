#pragma once

#include "content/builder/Converter.h"

namespace Hexpop::Content
{

// Gives sounds/NAME.wav, or sounds/NAME-1.wav and so on for a recipe with variants.
std::vector<Product> ConvertSound(const std::vector<std::filesystem::path>& sources);

// Gives music/NAME.wav.
std::vector<Product> ConvertSong(const std::vector<std::filesystem::path>& sources);

}
