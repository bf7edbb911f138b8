/*
 * Forwards to one process-wide core, which Engine::onUpdate steps. Plain calls from workers reach
 * the main thread through the core's action queue, and those that wait for a result go through
 * Workers.
 */
#include "kit/runtime/routines/GlobalCoroutine.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "kit/runtime/routines/CoroutineCore.h"
#include "kit/runtime/routines/Threads.h"

#include <utility>

namespace Zerith
{

namespace
{

struct Global
{
    CoroutineCore core;
    bool isInitialized = false;
};

}

CoroutineCore& GlobalCoroutine::core()
{
    auto& global = ProcessWide<Global>();
    // The thread test comes first, so only the main thread touches the flag and it needs no lock.
    // A worker's call does not hook the core; what it queues waits until the main thread has
    // called this.
    if (Utils::IsMainThread() && !std::exchange(global.isInitialized, true))
        Engine::onUpdate().Add([&global] { global.core.Update(); });
    return global.core;
}

RoutineHandle GlobalCoroutine::Run(Coroutine logic, CoroutineOptions options)
{
    return core().Run(std::move(logic), options);
}

RoutineHandle GlobalCoroutine::RunConsistently(std::vector<Coroutine> logics)
{
    return core().RunConsistently(std::move(logics));
}

RoutineHandle GlobalCoroutine::RunParallel(std::vector<Coroutine> logics)
{
    return core().RunParallel(std::move(logics));
}

void GlobalCoroutine::Stop(Coroutine logic)
{
    core().Stop(std::move(logic));
}

void GlobalCoroutine::ExecuteInMainThread(std::function<void()> action, bool wait)
{
    // Runs directly even with `wait`: the queue is emptied on this same thread, which would
    // otherwise wait for itself.
    if (Utils::IsMainThread())
        action();
    else if (wait)
        Workers::HandOver(core(), std::move(action));
    else
        core().SingleCall(std::move(action));
}

void GlobalCoroutine::ExecuteInMainThread(Coroutine logic, bool skipFrames)
{
    // The caller blocks until the routine ends, and on this thread that would hold up the very
    // frames that step it.
    if (Utils::IsMainThread())
        throw std::logic_error("You already in the main thread");

    const auto options =
        skipFrames ? CoroutineOptions::Complete | CoroutineOptions::SkipFrames : CoroutineOptions::Complete;
    Workers::AwaitRoutine(core(), std::move(logic), options);
}

RoutineHandle Run(Coroutine logic, CoroutineCore* core, CoroutineOptions options)
{
    return (core ? *core : GlobalCoroutine::core()).Run(std::move(logic), options);
}

}
