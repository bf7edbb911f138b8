#include "engine/core/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Vantra::Files
{

namespace fs = std::filesystem;

namespace
{

class Descriptor
{
public:
    Descriptor(const fs::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (IsOpen())
            close(number);
    }

    bool IsOpen() const { return number >= 0; }

    const int number;
};

[[noreturn]] void Fail(const char* action, const fs::path& path)
{
    const int error = errno;
    throw std::system_error(error, std::generic_category(), std::string("Cannot ") + action + " " + path.string());
}

bool WriteDurably(const fs::path& path, std::string_view content)
{
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.IsOpen())
        return false;
    while (!content.empty())
    {
        const ssize_t written = write(file.number, content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return fsync(file.number) == 0;
}

}

std::optional<std::string> ReadIfExists(const fs::path& path)
{
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen())
    {
        if (errno == ENOENT)
            return std::nullopt;
        Fail("read", path);
    }

    std::string content;
    std::array<char, 16384> block;
    while (const ssize_t count = read(file.number, block.data(), block.size()))
    {
        if (count > 0)
            content.append(block.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            Fail("read", path);
    }
    return content;
}

std::string Read(const fs::path& path)
{
    if (auto content = ReadIfExists(path))
        return std::move(*content);
    errno = ENOENT;
    Fail("read", path);
}

void Replace(const fs::path& path, std::string_view content)
{
    const fs::path folderPath = fs::absolute(path).parent_path();
    fs::create_directories(folderPath);
    const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
    if (!folder.IsOpen())
        Fail("write", path);
    // Two copies of the game must not share the temporary file. A file system without locks has to do without.
    flock(folder.number, LOCK_EX);

    const fs::path temporary = path.string() + ".tmp";
    unlink(temporary.c_str());
    if (!WriteDurably(temporary, content) || rename(temporary.c_str(), path.c_str()) != 0)
    {
        const int error = errno;
        unlink(temporary.c_str());
        errno = error;
        Fail("write", path);
    }
    // The new name is durable only once the folder is. Some file systems cannot sync a folder.
    if (fsync(folder.number) != 0 && errno != EINVAL)
        Fail("write", path);
}

std::vector<fs::path> List(const fs::path& folder, std::string_view extension)
{
    std::vector<fs::path> paths;
    if (!fs::is_directory(folder))
        return paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
    {
        if (entry.is_regular_file() && entry.path().extension() == extension)
            paths.push_back(entry.path());
    }
    std::ranges::sort(paths);
    return paths;
}

}
