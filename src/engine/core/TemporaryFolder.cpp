/*
 * Makes a uniquely named folder with mkdtemp, which fills in the pattern in place, and on
 * destruction removes it, ignoring errors rather than throwing.
 */
#include "engine/core/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

namespace Vantra
{

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "hexpop-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}
