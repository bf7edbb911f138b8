/*
 * Queues writes on a WritingThread and checks that they run one at a time, in order, on a single
 * other thread. The helper blocks the first write until the test lets it go, so the later ones are
 * certain to wait in the queue. Results and exceptions come back through the futures.
 */
#include "kit/serialization/WritingThread.h"

#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Zerith
{
namespace
{

// The first write waits until it is let go, so that the others queue behind it. Each notes its place in the order
// given, and its thread.
struct Writes
{
    // Held by pointer so that a test can destroy the thread and still look at the notes.
    std::unique_ptr<WritingThread> thread = std::make_unique<WritingThread>();
    std::promise<void> letGo;
    std::promise<void> begun;
    std::vector<std::size_t> order;
    std::vector<std::thread::id> writers;
    std::vector<std::future<void>> done;

    // Takes no lock: the writes run one after another, and a test reads the lists after waiting
    // for the futures or for the thread's end.
    void Note(std::size_t write)
    {
        order.push_back(write);
        writers.push_back(std::this_thread::get_id());
    }

    void StartHeld()
    {
        // The number is taken before the future is appended, so it equals the index of this write
        // in done.
        done.push_back(thread->Start([this, write = done.size(), held = letGo.get_future().share()] {
            Note(write);
            begun.set_value();
            held.wait();
        }));
        // Without this wait, later writes could be queued before the first has begun.
        begun.get_future().wait();
    }

    void Start(bool fails = false)
    {
        done.push_back(thread->Start([this, write = done.size(), fails] {
            Note(write);
            if (fails)
                throw std::runtime_error("The disk is full");
        }));
    }
};

TEST(WritingThreadTest, EveryWriteQueuedIsDoneInOrderOnOneThread)
{
    Writes writes;
    writes.StartHeld();
    writes.Start();
    writes.Start(true);
    writes.Start();
    writes.letGo.set_value();
    for (std::size_t each = 0; each < writes.done.size(); ++each)
    {
        // Write 2 is the failing one. Its exception stays in its own future, and write 3 still
        // runs.
        if (each == 2)
            EXPECT_THROW(writes.done[each].get(), std::runtime_error);
        else
            EXPECT_NO_THROW(writes.done[each].get());
    }
    // Kept for the next.
    writes.Start();
    writes.done.back().get();
    EXPECT_THAT(writes.order, testing::ElementsAre(0u, 1u, 2u, 3u, 4u));
    for (const std::thread::id writer : writes.writers)
        EXPECT_EQ(writer, writes.writers.front());
    EXPECT_NE(writes.writers.front(), std::this_thread::get_id());
}

TEST(WritingThreadTest, WritesStillQueuedAreDoneBeforeItGoes)
{
    Writes writes;
    writes.StartHeld();
    writes.Start();
    writes.Start();
    // Must come before the reset, which waits for the queued writes and would otherwise hang on
    // the held one.
    writes.letGo.set_value();
    writes.thread.reset();
    EXPECT_THAT(writes.order, testing::ElementsAre(0u, 1u, 2u));
    for (auto& done : writes.done)
        EXPECT_NO_THROW(done.get());
}

}
}
