#pragma once

#include "kit/runtime/routines/Routine.h"

#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace Zerith
{

// A scheduler: routines that take one step in each Update, and a queue of actions that other threads may fill.
// Run and Stop may be called on a worker too; they then return at once and take effect with the next Update.
class CoroutineCore
{
public:
    CoroutineCore() = default;
    ~CoroutineCore();

    RoutineHandle Run(Coroutine logic, CoroutineOptions options = CoroutineOptions::Default);
    RoutineHandle RunConsistently(std::vector<Coroutine> logics);
    RoutineHandle RunParallel(std::vector<Coroutine> logics);

    // Both accept a handle or the routine that was given to Run. During an Update, Stop waits for its end.
    void Stop(Coroutine logic);
    void StopAll(const Coroutine& logic);
    // Ends every routine for good: nothing takes another step, and Run starts nothing from now on.
    void Close();

    void SingleCall(std::function<void()> action);

    void Update();

private:
    void Launch(const RoutineHandle& routine);
    void RunActions();

    std::vector<RoutineHandle> routines;
    // The starts and stops asked for during the pass.
    std::vector<std::function<void()>> onUpdate;
    bool inUpdate = false;
    bool closed = false;

    std::mutex actionsMutex;
    std::deque<std::function<void()>> singleCallEvents;
};

}
