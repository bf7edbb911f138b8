#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace Hexpop
{

// Files that the game can lose one at a time, checked on some threads beside the start. Each that is damaged costs a
// logged error. Letting it go unfinished stops the threads once each has checked the file in hand, so that a start that
// fails ends at once.
class ContentCheck
{
public:
    // What is wrong with a file, in a line for the log, or nothing. It may throw, and then the file is unchecked.
    using Inspect = std::function<std::optional<std::string>(const std::string& name)>;

    ContentCheck(std::vector<std::string> names, Inspect inspect);
    ContentCheck(const ContentCheck&) = delete;
    ContentCheck& operator=(const ContentCheck&) = delete;
    ~ContentCheck();

    // Waits for every file. A file that could not be checked may be anything, so it is a ContentError, as a damaged
    // file that the start needs is.
    void Finish();

private:
    std::atomic<bool> stopping = false;
    // Last, so that they end while the flag they watch is still there.
    std::vector<std::future<void>> shares;
};

// Throws ContentError when a content file that the game cannot do without is not exactly what was built, and starts
// checking the others.
[[nodiscard]] ContentCheck CheckContent();

}
