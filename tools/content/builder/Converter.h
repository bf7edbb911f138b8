#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Hexpop::Content
{

// A file for the folder that the game reads.
struct Product
{
    // Relative to that folder.
    std::filesystem::path path;
    std::string bytes;
};

// Turns one kind of source into what the game reads.
struct Converter
{
    enum class Takes
    {
        EachFile,
        // For products that depend on all the sources, such as a catalogue.
        AllFiles
    };

    // It claims the files with this extension in this folder of the sources, and below.
    std::filesystem::path folder;
    std::string extension;
    Takes takes = Takes::EachFile;
    // Stands for the converter's code: when it changes, the products are made anew.
    std::string revision;
    // Given its sources in order of path. Throws on a mistake, naming file and line.
    std::function<std::vector<Product>(const std::vector<std::filesystem::path>& sources)> convert;
};

// A revision that changes whenever this program is linked anew, for converters that run the game's own code.
inline std::string ProgramRevision()
{
    return std::to_string(std::filesystem::last_write_time("/proc/self/exe").time_since_epoch().count());
}

}
