#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Hexpop::Content
{

// What a build made, and from what. It is kept beside the products.
struct Manifest
{
    struct Entry
    {
        // Of the sources and the converter; 0 for a job that has to be tried again.
        std::size_t fingerprint = 0;
        std::vector<std::string> products;
    };

    // By the name of the job.
    std::map<std::string, Entry> entries;

    // A missing or damaged file only means that there is more to redo.
    static Manifest Load(const std::filesystem::path& outputFolder);
    void Save(const std::filesystem::path& outputFolder) const;
};

}
