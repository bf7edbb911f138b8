#include "engine/core/Files.h"

#include <fmt/core.h>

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

// As many as the system itself follows.
constexpr int linksFollowed = 40;

// The file that a link leads to, so that it is replaced there and the link goes on naming it. A link to anything but a
// regular file, such as a device, is replaced itself, and nothing is written there.
fs::path Target(const fs::path& path)
{
    fs::path target = path;
    std::error_code error;
    for (int hop = 0; hop < linksFollowed && fs::is_symlink(fs::symlink_status(target, error)); ++hop)
    {
        const fs::path next = fs::read_symlink(target, error);
        if (error)
            return path;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return fs::is_regular_file(fs::symlink_status(target, error)) ? target : path;
}

fs::path TemporaryOf(const fs::path& path)
{
    return path.string() + ".tmp";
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

std::optional<std::string> ReadIfExists(const fs::path& path, std::uintmax_t limit)
{
    struct stat status{};
    if (stat(path.c_str(), &status) != 0)
    {
        if (errno == ENOENT)
            return std::nullopt;
        Fail("read", path);
    }
    const auto refuseAnyButAFile = [&] {
        if (!S_ISREG(status.st_mode))
            throw std::runtime_error(fmt::format("Cannot read {}, which is not a regular file", path.string()));
    };
    refuseAnyButAFile();

    // Without waiting, in case a pipe has taken the file's place since.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen())
        Fail("read", path);
    if (fstat(file.number, &status) != 0)
        Fail("read", path);
    refuseAnyButAFile();
    const auto tooLarge = [&] { return TooLarge(fmt::format("{} holds more than {} bytes", path.string(), limit)); };
    if (static_cast<std::uintmax_t>(status.st_size) > limit)
        throw tooLarge();

    std::string content;
    content.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, 16384> block;
    while (const ssize_t count = read(file.number, block.data(), block.size()))
    {
        if (count > 0)
            content.append(block.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            Fail("read", path);
        // It may grow while it is read.
        if (content.size() > limit)
            throw tooLarge();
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

void Replace(const fs::path& given, std::string_view content, Links links)
{
    const fs::path path = links == Links::FollowedToAFile ? Target(given) : given;
    const fs::path folderPath = fs::absolute(path).parent_path();
    fs::create_directories(folderPath);
    const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
    if (!folder.IsOpen())
        Fail("write", path);
    // Two copies of the game must not share the temporary file. A file system without locks has to do without.
    flock(folder.number, LOCK_EX);

    const fs::path temporary = TemporaryOf(path);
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

void RemoveLeftovers(const fs::path& given, Links links)
{
    const fs::path path = links == Links::FollowedToAFile ? Target(given) : given;
    const Descriptor folder(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (!folder.IsOpen())
        return;
    // Not while another copy of the game writes it.
    flock(folder.number, LOCK_EX);
    unlink(TemporaryOf(path).c_str());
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
