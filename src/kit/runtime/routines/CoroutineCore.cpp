/*
 * Keeps a list of routines and steps each of them once per Update. The list never changes while a
 * pass walks it: starts and stops from workers go through the locked action queue, which Update
 * empties first, and those made during the pass wait in `onUpdate` until it is over. Ended
 * routines are erased last.
 */
#include "kit/runtime/routines/CoroutineCore.h"

#include "engine/core/Log.h"
#include "kit/runtime/routines/Combinators.h"
#include "kit/runtime/routines/Threads.h"

#include <utility>

namespace Zerith
{

CoroutineCore::~CoroutineCore()
{
    // Handles may outlive the core; the routines in its list are then complete.
    Close();
}

RoutineHandle CoroutineCore::Run(Coroutine logic, CoroutineOptions options)
{
    auto routine = std::make_shared<Routine>(std::move(logic), options);
    if (Utils::IsMainThread())
        Launch(routine);
    else
        SingleCall([this, routine] { Launch(routine); });
    return routine;
}

void CoroutineCore::Launch(const RoutineHandle& routine)
{
    const auto add = [this, routine] {
        if (closed)
            routine->Abort();
        else
            routines.push_back(routine);
    };

    // An immediate first step is taken here, even during a pass. It may close the core, so `add`
    // looks at `closed` again.
    if (!closed)
        routine->Start();
    if (inUpdate && !closed)
        onUpdate.emplace_back(add);
    else
        add();
}

RoutineHandle CoroutineCore::RunConsistently(std::vector<Coroutine> logics)
{
    return Run(CoroutineConsistently(std::move(logics)));
}

RoutineHandle CoroutineCore::RunParallel(std::vector<Coroutine> logics)
{
    return Run(Parallel(std::move(logics)));
}

void CoroutineCore::Stop(Coroutine logic)
{
    // Deferred starts and stops keep their order, so a Stop that follows a Run in the same pass is
    // carried out after the routine has joined the list.
    const auto stop = [this, logic = std::move(logic)] { StopAll(logic); };
    if (!Utils::IsMainThread())
        SingleCall(stop);
    else if (inUpdate)
        onUpdate.emplace_back(stop);
    else
        stop();
}

void CoroutineCore::StopAll(const Coroutine& logic)
{
    // Ended routines leave the list after the next pass. Indexed, because ending one runs destructors.
    for (std::size_t i = 0; i < routines.size(); ++i)
    {
        if (routines[i]->Is(logic))
            routines[i]->Abort();
    }
}

void CoroutineCore::Close()
{
    // Set before the aborts, since ending a routine runs destructors, and a Run from one of them
    // must not add to the list being walked.
    closed = true;
    for (const RoutineHandle& routine : routines)
        routine->Abort();
}

void CoroutineCore::SingleCall(std::function<void()> action)
{
    const std::scoped_lock lock(actionsMutex);
    singleCallEvents.push_back(std::move(action));
}

void CoroutineCore::Update()
{
    // Refuses a call from within a routine's step, where a nested pass would step the other
    // routines an extra time.
    if (inUpdate)
        return;
    RunActions();

    inUpdate = true;
    for (const RoutineHandle& routine : routines)
        routine->Update();
    inUpdate = false;

    for (const auto& change : std::exchange(onUpdate, {}))
        change();
    std::erase_if(routines, std::mem_fn(&Routine::IsComplete));
}

void CoroutineCore::RunActions()
{
    while (true)
    {
        std::unique_lock lock(actionsMutex);
        if (singleCallEvents.empty())
            return;
        const auto action = std::move(singleCallEvents.front());
        singleCallEvents.pop_front();
        // Unlocked before the call, so the action may use SingleCall itself; what it adds is still
        // run by this loop.
        lock.unlock();
        Guarded(action);
    }
}

}
