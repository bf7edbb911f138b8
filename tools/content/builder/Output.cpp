#include "content/builder/Output.h"

#include <fstream>

namespace Hexpop::Content
{

namespace fs = std::filesystem;

void WriteOutput(const fs::path& path, std::string_view bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

bool RemoveOutput(const fs::path& outputFolder, const fs::path& relativePath)
{
    if (!fs::remove(outputFolder / relativePath))
        return false;
    for (fs::path folder = relativePath.parent_path(); !folder.empty() && fs::is_empty(outputFolder / folder);
         folder = folder.parent_path())
        fs::remove(outputFolder / folder);
    return true;
}

}
