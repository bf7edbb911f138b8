/*
 * Runs actions on threads of their own and lets those threads pass work back to the main thread. A
 * coroutine starts a worker and looks at its finished flag once a frame, while a worker that needs
 * the main thread queues a call on a CoroutineCore and sleeps on the pool's condition variable.
 * One mutex guards the count of busy workers, which under the virtual clock holds the main thread
 * back.
 */
#include "kit/runtime/routines/Threads.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "kit/runtime/routines/CoroutineCore.h"

#include <atomic>
#include <condition_variable>
#include <list>
#include <thread>
#include <utility>

namespace Zerith
{

namespace
{

struct MainThread
{
    std::atomic<std::thread::id> id;
};

// Set in Work. A thread that the pool did not start has no share in `busy`, so its waits must not
// change the count.
thread_local bool isWorker = false;

// A nested routine that fails ends as if it had finished, so this reports either end.
Coroutine Watched(Coroutine logic, std::function<void()> onEnd)
{
    co_yield std::move(logic);
    onEnd();
}

class WorkerPool
{
public:
    struct Task
    {
        std::atomic<bool> finished = false;
        std::exception_ptr failure;
        std::thread thread;
    };

    std::shared_ptr<Task> Start(std::function<void()> action)
    {
        if (!std::exchange(listensForQuit, true))
            Application::onQuit().Add([this] { Stop(); });
        JoinFinished();

        const auto task = tasks.emplace_back(std::make_shared<Task>());
        // Held from before the thread exists until it is counted, so a quick worker cannot take
        // itself off `busy` first.
        std::unique_lock lock(mutex);
        task->thread = std::thread(&WorkerPool::Work, this, task.get(), std::move(action));
        ++busy;
        KeepLockstep(lock);
        return task;
    }

    void HandOver(CoroutineCore& core, std::function<void()> action)
    {
        AwaitMainThread([&](std::function<void()> finish) {
            core.SingleCall([this, action = std::move(action), finish = std::move(finish)] {
                // The quit may have released the waiter already, and what the action refers to may
                // be gone with it.
                if (stopping)
                    return;
                // An action that throws must still reach finish, or its worker would sleep until
                // the program quits.
                Guarded(action);
                finish();
            });
        });
    }

    void AwaitRoutine(CoroutineCore& core, Coroutine logic, CoroutineOptions options)
    {
        AwaitMainThread(
            [&](std::function<void()> finish) { core.Run(Watched(std::move(logic), std::move(finish)), options); });
    }

    void JoinFinished()
    {
        std::erase_if(tasks, [](const auto& task) {
            const bool finished = task->finished;
            if (finished)
                task->thread.join();
            return finished;
        });
    }

    bool IsStopping() const { return stopping; }

private:
    // Gives `queue` the call with which the main thread ends the wait, and waits, counted as not busy, until it is made
    // or the program quits.
    void AwaitMainThread(const std::function<void(std::function<void()> finish)>& queue)
    {
        const auto done = std::make_shared<bool>(false);
        const int weight = isWorker ? 1 : 0;
        auto finish = [this, done, weight] {
            std::unique_lock mainLock(mutex);
            *done = true;
            // Counted on the worker's behalf before it wakes. With a single worker `busy` goes
            // from 0 back to 1, and under the virtual clock the main thread then stands still
            // until that worker waits again or ends.
            busy += weight;
            changed.notify_all();
            KeepLockstep(mainLock);
        };

        std::unique_lock lock(mutex);
        // The lock is held while queueing, so finish cannot run on the main thread before the wait
        // below lets go of the mutex. `queue` itself must therefore not call finish.
        queue(std::move(finish));
        busy -= weight;
        changed.notify_all();
        changed.wait(lock, [&] { return *done || stopping; });
    }

    void Work(Task* task, const std::function<void()>& action)
    {
        isWorker = true;
        try
        {
            action();
        }
        catch (const std::exception&)
        {
            task->failure = std::current_exception();
        }
        const std::scoped_lock lock(mutex);
        // Set after `failure`, so whoever sees the flag may read the failure without the lock.
        task->finished = true;
        --busy;
        changed.notify_all();
    }

    void KeepLockstep(std::unique_lock<std::mutex>& lock)
    {
        if (Clock::IsVirtual())
            changed.wait(lock, [this] { return busy <= 0; });
    }

    void Stop()
    {
        {
            // Without the lock, a waiter that has just tested `stopping` but is not asleep yet
            // would miss the notification.
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        // Joined without the mutex, since Work takes it once more before the thread ends.
        for (const auto& task : std::exchange(tasks, {}))
            task->thread.join();
    }

    std::mutex mutex;
    std::condition_variable changed;
    // Workers that are neither finished nor waiting for the main thread.
    int busy = 0;
    std::atomic<bool> stopping = false;

    // Main thread only.
    std::list<std::shared_ptr<Task>> tasks;
    bool listensForQuit = false;
};

}

void Utils::SetMainThread()
{
    ProcessWide<MainThread>().id = std::this_thread::get_id();
}

bool Utils::IsMainThread()
{
    const std::thread::id mainThread = ProcessWide<MainThread>().id;
    return mainThread == std::thread::id() || mainThread == std::this_thread::get_id();
}

void Utils::DebugRun(const std::function<void()>& action)
{
    action();
}

Coroutine Utils::ExecuteAsync(std::function<void()> action)
{
    if (!action)
        co_return;

    auto& pool = ProcessWide<WorkerPool>();
    const auto task = pool.Start(std::move(action));
    while (!task->finished)
        co_yield nextFrame;

    // Takes the task off the pool's list; the pointer held here keeps its failure readable.
    pool.JoinFinished();
    if (task->failure)
        Guarded([&] { std::rethrow_exception(task->failure); });
}

Coroutine Utils::ExecuteAsync(std::vector<std::function<void()>> actions)
{
    std::vector<Coroutine> runners;
    for (auto& action : actions)
        runners.push_back(ExecuteAsync(std::move(action)));

    while (true)
    {
        // One step for each runner. Under the virtual clock Start returns only when no worker is
        // busy, so a second action begins once the first has ended or waits for the main thread.
        std::erase_if(runners, [](const Coroutine& runner) { return !runner.MoveNext(); });
        if (runners.empty())
            co_return;
        co_yield nextFrame;
    }
}

void Workers::HandOver(CoroutineCore& core, std::function<void()> action)
{
    ProcessWide<WorkerPool>().HandOver(core, std::move(action));
}

void Workers::AwaitRoutine(CoroutineCore& core, Coroutine logic, CoroutineOptions options)
{
    ProcessWide<WorkerPool>().AwaitRoutine(core, std::move(logic), options);
}

bool Workers::IsStopping()
{
    return ProcessWide<WorkerPool>().IsStopping();
}

}
