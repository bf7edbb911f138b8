#include "engine/platform/Folders.h"

#include "engine/core/ProcessWide.h"
#include "engine/platform/Config.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <pwd.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Vantra::Folders
{

namespace fs = std::filesystem;

namespace
{

class LazyFolder
{
public:
    explicit LazyFolder(fs::path (*findDefault)()) : findDefault(findDefault) {}

    const fs::path& Get()
    {
        const std::scoped_lock lock(mutex);
        if (folder.empty())
            folder = findDefault();
        return folder;
    }

    void Set(fs::path value)
    {
        const std::scoped_lock lock(mutex);
        folder = std::move(value);
    }

private:
    fs::path (*findDefault)();
    std::mutex mutex;
    fs::path folder;
};

// Beside the executable in a build folder, and then where the install put it relative to the executable, which holds
// however the executable is named or linked to, and wherever the installed tree is moved.
std::vector<fs::path> ContentPlaces()
{
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return {folder / "content", (folder / VANTRA_INSTALLED_CONTENT).lexically_normal()};
}

bool IsFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

fs::path FindContent()
{
    const auto places = ContentPlaces();
    const auto found = std::ranges::find_if(places, IsFolder);
    return found == places.end() ? places.front() : *found;
}

// As the environment gives it, or else as the system records it for the user.
fs::path FindHome()
{
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return home;

    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(std::max(sysconf(_SC_GETPW_R_SIZE_MAX), 16384L));
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || found->pw_dir[0] != '/')
        throw std::runtime_error("There is no home folder to keep the saves in: set HOME, or give --data-dir");
    return found->pw_dir;
}

fs::path FindData()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const fs::path root = xdg && xdg[0] == '/' ? fs::path(xdg) : FindHome() / ".local/share";
    return root / Config::Text("application.dataFolder");
}

LazyFolder& ContentFolder()
{
    static LazyFolder folder(FindContent);
    return folder;
}

LazyFolder& DataFolder()
{
    static LazyFolder folder(FindData);
    return folder;
}

// Beside the saves. It holds nothing: its lock is what counts.
constexpr const char* lockName = ".lock";

struct HeldFolder
{
    std::mutex mutex;
    // Empty until the folder is held. A folder that could not be written is still named, to be held once it can.
    fs::path folder;
    // Open until the process ends, which lets go of the lock.
    int lock = -1;
    // Which file is locked, to know it from one that a restore from a backup put in its place.
    dev_t device = 0;
    ino_t inode = 0;
};

// Takes the lock on the folder's lock file, in place of any lock held before.
void Take(HeldFolder& held, const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    const fs::path path = folder / lockName;
    // A lock needs no more than reading, so that a lock file left read-only serves as well. A link is never followed,
    // since only the folder's own file keeps other copies out of it; nor does anything but a file make a lock.
    const int lock = open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const int openError = errno;
    const auto notAFile = [&] {
        return std::runtime_error(fmt::format("The data folder {} cannot be locked, since {} is not a plain file",
                                              folder.string(), path.string()));
    };
    if (lock < 0)
    {
        if (openError == ELOOP || openError == EISDIR)
            throw notAFile();
        // Nothing is saved where nothing can be written, so there is nothing to lose.
        if (faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0)
        {
            held.folder = folder;
            return;
        }
        throw std::runtime_error(fmt::format("The data folder {} cannot be locked, since {} cannot be opened: {}",
                                             folder.string(), path.string(), std::strerror(openError)));
    }
    struct stat status{};
    if (fstat(lock, &status) != 0 || !S_ISREG(status.st_mode))
    {
        close(lock);
        throw notAFile();
    }
    // A file system without locks has to do without.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    {
        close(lock);
        throw std::runtime_error(
            fmt::format("The data folder {} is in use by another copy of the game", folder.string()));
    }
    if (held.lock >= 0)
        close(held.lock);
    held.folder = folder;
    held.lock = lock;
    held.device = status.st_dev;
    held.inode = status.st_ino;
}

}

const fs::path& Content()
{
    return ContentFolder().Get();
}

void SetContent(fs::path folder)
{
    ContentFolder().Set(std::move(folder));
}

void CheckContent()
{
    const fs::path& folder = Content();
    if (IsFolder(folder))
        return;
    std::vector<std::string> tried;
    for (const fs::path& place : ContentPlaces())
        tried.push_back(place.string());
    if (std::ranges::find(tried, folder.string()) == tried.end())
        tried = {folder.string()};
    throw std::runtime_error(
        fmt::format("The content folder is missing: there is none at {}", fmt::join(tried, " nor at ")));
}

const fs::path& Data()
{
    return DataFolder().Get();
}

void SetData(fs::path folder)
{
    DataFolder().Set(std::move(folder));
}

void CheckData()
{
    const fs::path folder = fs::absolute(Data());
    for (fs::path part = folder; part != part.parent_path(); part = part.parent_path())
    {
        std::error_code error;
        if (fs::exists(part, error) && !fs::is_directory(part, error))
            throw std::runtime_error(
                fmt::format("The data folder {} cannot be made, since {} is a file", folder.string(), part.string()));
        // Such as a folder on a drive that is not mounted.
        if (fs::is_symlink(fs::symlink_status(part, error)) && !fs::exists(part, error))
            throw std::runtime_error(fmt::format("The data folder {} cannot be made, since {} is a link to nothing",
                                                 folder.string(), part.string()));
    }
}

void HoldData()
{
    auto& held = ProcessWide<HeldFolder>();
    const std::scoped_lock lock(held.mutex);
    const fs::path folder = fs::absolute(Data());
    if (held.lock < 0 || held.folder != folder)
        Take(held, folder);
}

void KeepHoldingData()
{
    auto& held = ProcessWide<HeldFolder>();
    const std::scoped_lock lock(held.mutex);
    if (held.folder.empty())
        return;
    struct stat status{};
    const bool same = lstat((held.folder / lockName).c_str(), &status) == 0 && status.st_dev == held.device &&
                      status.st_ino == held.inode;
    if (held.lock < 0 || !same)
        Take(held, held.folder);
}

}
