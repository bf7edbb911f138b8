/*
 * Queues writes for one worker thread, which the first Start creates. The mutex guards the queue
 * and the stop flag, but not `thread`, so calls of Start must not overlap.
 */
#include "kit/serialization/WritingThread.h"

#include <utility>

namespace Zerith
{

WritingThread::~WritingThread()
{
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    if (thread.joinable())
        thread.join();
}

std::future<void> WritingThread::Start(std::function<void()> write)
{
    std::packaged_task<void()> task(std::move(write));
    auto done = task.get_future();
    {
        const std::scoped_lock lock(mutex);
        queued.push_back(std::move(task));
    }
    if (!thread.joinable())
        thread = std::thread(&WritingThread::Work, this);
    wake.notify_one();
    return done;
}

void WritingThread::Work()
{
    std::unique_lock lock(mutex);
    while (true)
    {
        wake.wait(lock, [this] { return stopping || !queued.empty(); });
        // Waking with an empty queue means stopping, so waiting writes are finished first.
        if (queued.empty())
            return;
        auto task = std::move(queued.front());
        queued.pop_front();
        // Start can queue more during a slow write. What the task throws goes into its future, not
        // out of this thread.
        lock.unlock();
        task();
        lock.lock();
    }
}

}
