#pragma once

#include <filesystem>
#include <string_view>

namespace Hexpop::Content
{

// Makes the folder when it is missing. Unlike a save, a product can be made again, so this does not wait for the disk.
void WriteOutput(const std::filesystem::path& path, std::string_view bytes);

// Replaces whatever has that path with a link to `target`, which must exist.
void LinkOutput(const std::filesystem::path& path, const std::filesystem::path& target);

// Removes a file below `outputFolder`, and the folders that this leaves empty. Tells whether there was one.
bool RemoveOutput(const std::filesystem::path& outputFolder, const std::filesystem::path& relativePath);

}
