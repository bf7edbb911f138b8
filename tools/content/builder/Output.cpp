/*
 * Writes, links and removes files in the output folder, creating parent folders on the way and
 * clearing emptied ones.
 */
#include "content/builder/Output.h"

#include <fstream>

namespace Hexpop::Content
{

namespace fs = std::filesystem;

void WriteOutput(const fs::path& path, std::string_view bytes)
{
    fs::create_directories(path.parent_path());
    // Not through a link that an earlier build made, which leads to a file of the system.
    if (fs::is_symlink(path))
        fs::remove(path);
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes the buffer, so a full disk shows up in the check below.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

void LinkOutput(const fs::path& path, const fs::path& target)
{
    if (!is_regular_file(target))
        throw std::runtime_error("there is no file " + target.string() + " to link to");
    fs::create_directories(path.parent_path());
    // A link cannot be created over an existing path. Its target is made absolute because a
    // relative one would be resolved from the link's folder.
    fs::remove(path);
    fs::create_symlink(fs::absolute(target), path);
}

bool RemoveOutput(const fs::path& outputFolder, const fs::path& relativePath)
{
    if (!fs::remove(outputFolder / relativePath))
        return false;
    // For "a/b/c.ogg" this tries "a/b", then "a", and ends before the output folder itself.
    for (fs::path folder = relativePath.parent_path(); !folder.empty() && fs::is_empty(outputFolder / folder);
         folder = folder.parent_path())
        fs::remove(outputFolder / folder);
    return true;
}

}
