/*
 * Tests when the data folder's lock is taken, refused or done without. Each case prepares a folder
 * in the parent process, then a child gives up root's file rights, holds the folder and reports
 * through its exit code and stderr. Lowered rights and a lock the child took end with it, so the
 * cases do not affect each other. Between cases the parent restores the folder's permissions and
 * deletes what was made.
 */
#include "engine/core/TemporaryFolder.h"
#include "engine/platform/Folders.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Vantra
{
namespace
{

namespace fs = std::filesystem;

// Root passes over file modes by these rights. Without them the modes bind it as they bind a player; a process that
// is not root has nothing to give up.
void GiveUpFileRights()
{
    // Version 3 spreads the capability bits over two 32-bit words, hence the array. The present
    // sets are read first so that only two rights are cleared and the others are written back
    // unchanged.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capget, &header, rights);
    for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
    {
        rights[CAP_TO_INDEX(right)].effective &= ~CAP_TO_MASK(right);
        // A right still permitted could be made effective again, so it leaves both sets.
        rights[CAP_TO_INDEX(right)].permitted &= ~CAP_TO_MASK(right);
    }
    syscall(SYS_capset, &header, rights);
}

// An flock lock belongs to one opening of a file, so a second opening conflicts with the first
// even within the same process. That lets a process see its own lock this way.
bool IsLocked(const fs::path& file)
{
    const int other = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    const bool locked = other >= 0 && flock(other, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (other >= 0)
        close(other);
    return locked;
}

// In a child process that file modes bind, holds the folder and says on stderr whether its lock is taken, or why not.
// Exits with 1 when holding it throws.
[[noreturn]] void HoldAsAPlayer(const fs::path& folder)
{
    GiveUpFileRights();
    // The parent made this file read-only. If it opens for writing all the same, the cases would
    // prove nothing, and exit code 2, which no case expects, makes them fail.
    const fs::path probe = folder.parent_path() / "probe";
    if (open(probe.c_str(), O_WRONLY) >= 0)
    {
        std::fputs("file modes do not bind this process", stderr);
        std::_Exit(2);
    }
    try
    {
        Folders::SetData(folder);
        Folders::HoldData();
    }
    catch (const std::exception& error)
    {
        std::fputs(error.what(), stderr);
        std::_Exit(1);
    }
    std::fputs(IsLocked(folder / ".lock") ? "held" : "not held", stderr);
    std::_Exit(0);
}

void MakeFile(const fs::path& path, fs::perms permissions)
{
    std::ofstream{path};
    fs::permissions(path, permissions);
}

constexpr auto readOnly = fs::perms::owner_read;

TEST(DataFolderLock, OnlyAFolderThatCannotBeWrittenGoesWithoutALock)
{
    const TemporaryFolder scratch;
    MakeFile(scratch.path() / "probe", readOnly);
    const fs::path folder = scratch.path() / "data";
    const fs::path lockFile = folder / ".lock";
    // The parent holds this descriptor while the child runs, playing the other copy. The value -1
    // means that the present case has none.
    int otherCopy = -1;

    struct Case
    {
        const char* what;
        std::function<void()> prepare;
        int status;
        const char* said;
    };
    const Case cases[] = {
        {"a lock file left read-only", [&] { MakeFile(lockFile, readOnly); }, 0, "^held$"},
        {"a read-only lock file that another copy holds",
         [&] {
             MakeFile(lockFile, readOnly);
             otherCopy = open(lockFile.c_str(), O_RDONLY);
             flock(otherCopy, LOCK_EX);
         },
         1, "is in use by another copy of the game"},
        {"a lock file that cannot be read", [&] { MakeFile(lockFile, fs::perms::none); }, 1,
         "cannot be opened: Permission denied"},
        {"a read-only folder", [&] { fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec); }, 0,
         "^not held$"},
        {"a read-only lock file in a read-only folder",
         [&] {
             // The file comes first, since nothing can be created in the folder once it is
             // read-only.
             MakeFile(lockFile, readOnly);
             fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
         },
         0, "^held$"},
        {"a folder as the lock file", [&] { fs::create_directory(lockFile); }, 1, "is not a plain file"},
        {"a link to nothing", [&] { fs::create_symlink("../made", lockFile); }, 1, "is not a plain file"},
        {"a link to a file", [&] { fs::create_symlink("../probe", lockFile); }, 1, "is not a plain file"},
    };
    for (const Case& test : cases)
    {
        fs::create_directories(folder);
        test.prepare();
        EXPECT_EXIT(HoldAsAPlayer(folder), testing::ExitedWithCode(test.status), test.said) << test.what;

        if (otherCopy >= 0)
            close(std::exchange(otherCopy, -1));
        // Without the right to write to the folder, a user other than root could not delete its
        // contents.
        fs::permissions(folder, fs::perms::owner_all);
        EXPECT_FALSE(fs::exists(scratch.path() / "made")) << test.what << ": a file was made where a link led";
        fs::remove_all(folder);
        fs::remove(scratch.path() / "made");
    }
}

}
}
