#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole-file access. Failures throw std::system_error with the path in the message.
namespace Vantra::Files
{

// Nothing when the file does not exist.
std::optional<std::string> ReadIfExists(const std::filesystem::path& path);
std::string Read(const std::filesystem::path& path);

// Replaces the file atomically and durably, readable by its owner alone: whatever happens, the old content or the
// new one is on disk. Makes the folder when it is missing.
void Replace(const std::filesystem::path& path, std::string_view content);

// Every file below `folder` with that extension (".yaml"), sorted. A missing folder has none.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view extension);

}
