#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace Zerith
{

// Does the writes given to it one at a time, in the order given, on a thread of its own that is kept from one write to
// the next. A write that is given is done, even when the thread is destroyed with it still waiting.
class WritingThread
{
public:
    WritingThread() = default;
    WritingThread(const WritingThread&) = delete;
    WritingThread& operator=(const WritingThread&) = delete;
    ~WritingThread();

    // The future holds what the write throws.
    std::future<void> Start(std::function<void()> write);

private:
    void Work();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::packaged_task<void()>> queued;
    bool stopping = false;
    // Last, so that it starts after the rest is there.
    std::thread thread;
};

}
