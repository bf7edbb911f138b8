/*
 * Runs ContentCheck on made-up names with a checking function supplied by each test. A returned
 * text stands for a damaged file and must be logged, an exception must come out of Finish as a
 * ContentError, and destroying the check early must stop its threads.
 */
#include "app/ContentCheck.h"
#include "engine/core/DataNode.h"
#include "support/engine/EngineTest.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace Hexpop
{
namespace
{

using ContentCheckTest = Vantra::EngineTest;

std::vector<std::string> Names(int count)
{
    std::vector<std::string> names;
    for (int each = 0; each < count; ++each)
        names.push_back("sprites/" + std::to_string(each) + ".png");
    return names;
}

TEST_F(ContentCheckTest, EachDamagedFileIsLoggedAndTheRestPass)
{
    ContentCheck check(Names(40), [](const std::string& name) -> std::optional<std::string> {
        if (name.starts_with("sprites/1"))
            return name + " is not what was built";
        return std::nullopt;
    });
    check.Finish();
    // Flushed before counting, or an entry still on its way could be missed.
    Vantra::Log::Flush();
    // 1 and 10 to 19.
    EXPECT_EQ(TakeErrors().size(), 11u);
}

TEST_F(ContentCheckTest, ACheckThatCannotBeMadeFailsTheStart)
{
    ContentCheck check(Names(40), [](const std::string& name) -> std::optional<std::string> {
        if (name == "sprites/21.png")
            throw std::runtime_error("SHA-256 is not available");
        return std::nullopt;
    });
    EXPECT_THROW(check.Finish(), Vantra::ContentError);
}

TEST_F(ContentCheckTest, AStartThatFailsDoesNotWaitForTheRest)
{
    constexpr int files = 2000;
    std::atomic<int> checked = 0;
    {
        ContentCheck check(Names(files), [&checked](const std::string&) -> std::optional<std::string> {
            ++checked;
            // At 1 ms or more for each file, 2000 files are at least 2 s of work shared among the
            // threads, so the scope ends long before they are done.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return std::nullopt;
        });
        // Leaving before a file was taken would prove nothing about stopping.
        while (checked == 0)
            std::this_thread::yield();
    }
    // Each thread finishes the file in hand, and takes no other.
    const int atTheEnd = checked;
    EXPECT_LT(atTheEnd, files / 10);
    // Time for up to twenty more files on each thread: a count that stays the same shows that none
    // outlived the check.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(checked, atTheEnd);
}

}
}
