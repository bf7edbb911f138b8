#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Vantra
{

// The files of a content folder, as they were built. Nothing else shows that one is missing from a folder that is read
// whole, or that one was cut short at a point where it still parses.
struct ContentIndex
{
    static constexpr std::string_view fileName = "index.txt";

    struct File
    {
        std::uintmax_t size = 0;
        // SHA-256, in lower-case hexadecimal. Empty for a file that is sound when it loads, such as a link to a font of
        // the system, which the system's updates change: only whatever loads it can tell that it is not.
        std::string digest;

        bool IsJudgedByLoading() const { return digest.empty(); }
    };

    static std::string DigestOf(std::string_view bytes);

    // Nothing when the index itself is missing or cut short.
    static std::optional<ContentIndex> Load(const std::filesystem::path& folder);
    void Save(const std::filesystem::path& folder) const;

    void Add(const std::string& name, std::string_view bytes);
    void AddJudgedByLoading(const std::string& name);

    struct Contents
    {
        // Empty unless the file is all there.
        std::string bytes;
        // What is wrong with it, such as "is missing".
        std::optional<std::string> damage;
    };

    // The file's bytes, when it is what was built. No more than its built size is read.
    Contents Read(const std::filesystem::path& folder, const std::string& name) const;
    // Nothing when it is all there.
    std::optional<std::string> DamageOf(const std::filesystem::path& folder, const std::string& name) const;

    // By the path within the folder.
    std::map<std::string, File> files;
};

}
