#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Whole-file access. Failures throw std::system_error with the path in the message.
namespace Vantra::Files
{

// A file that holds more than its reader's limit. Whatever it holds, it cannot be what it should be.
class TooLarge : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

constexpr std::uintmax_t noLimit = std::numeric_limits<std::uintmax_t>::max();

// Nothing when the file does not exist. Only a regular file is read, so that a pipe cannot block the reader and a
// device cannot fill its memory: anything else throws std::runtime_error, and a file above `limit` bytes TooLarge,
// before it is read.
std::optional<std::string> ReadIfExists(const std::filesystem::path& path, std::uintmax_t limit = noLimit);
std::string Read(const std::filesystem::path& path);

// What a write does with a link in the file's place.
enum class Links
{
    // It is replaced by the file, and whatever it leads to is left alone.
    Replaced,
    // When it leads to a regular file, that file is replaced and the link kept. Only for a file whose reader sets aside
    // what it cannot read, so that nothing is ever written over a file that was not this one.
    FollowedToAFile
};

// Replaces the file atomically and durably, readable by its owner alone: whatever happens, the old content or the
// new one is on disk. Makes the folder when it is missing.
void Replace(const std::filesystem::path& path, std::string_view content, Links links = Links::Replaced);
// Removes what a write that was cut short, by a kill or a power cut, left beside the file.
void RemoveLeftovers(const std::filesystem::path& path, Links links = Links::Replaced);

// Every file below `folder` with that extension (".yaml"), sorted. A missing folder has none.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view extension);

}
