#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Vantra
{

// The files of a content folder, as they were built. Nothing else shows that one is missing from a folder that is read
// whole, or that one was cut short at a point where it still parses.
struct ContentIndex
{
    static constexpr std::string_view fileName = "index.txt";

    // Nothing when the index itself is missing or cut short.
    static std::optional<ContentIndex> Load(const std::filesystem::path& folder);
    void Save(const std::filesystem::path& folder) const;

    // What is wrong with a file, such as "is missing". Nothing when it is all there.
    std::optional<std::string> DamageOf(const std::filesystem::path& folder, const std::string& name) const;

    // In bytes, by the path within the folder.
    std::map<std::string, std::uintmax_t> sizes;
};

}
