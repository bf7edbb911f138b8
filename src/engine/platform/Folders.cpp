#include "engine/platform/Folders.h"

#include "engine/platform/Config.h"

#include <cstdlib>
#include <mutex>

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

// Beside the executable in a build folder; under share/ in an installed tree.
fs::path FindContent()
{
    const fs::path executable = fs::read_symlink("/proc/self/exe");
    const fs::path installed = executable.parent_path().parent_path() / "share" / executable.filename() / "content";
    const fs::path beside = executable.parent_path() / "content";
    return !fs::exists(beside) && fs::exists(installed) ? installed : beside;
}

fs::path FindData()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const fs::path root = xdg && xdg[0] == '/' ? fs::path(xdg) : fs::path(home ? home : ".") / ".local/share";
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

}

const fs::path& Content()
{
    return ContentFolder().Get();
}

void SetContent(fs::path folder)
{
    ContentFolder().Set(std::move(folder));
}

const fs::path& Data()
{
    return DataFolder().Get();
}

void SetData(fs::path folder)
{
    DataFolder().Set(std::move(folder));
}

}
