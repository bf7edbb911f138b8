/*
 * Each step of the lane takes one step of its current routine, and the next is fetched from the
 * queue once that one has ended.
 */
#include "kit/runtime/routines/CoroutineThread.h"

#include <utility>

namespace Zerith
{

void CoroutineThread::AddInQueue(Coroutine logic, CoroutineOptions options)
{
    queue.push_back(StartRoutine(std::move(logic), options));
}

void CoroutineThread::Clear()
{
    // Held to the end of the method, so the waiting routines are let go after both members are
    // empty.
    const auto dropped = std::exchange(queue, {});
    if (const auto running = std::exchange(current, nullptr))
        running->Abort();
}

bool CoroutineThread::MoveNext()
{
    if (!current)
    {
        if (queue.empty())
            return true;
        current = std::move(queue.front());
        queue.pop_front();
    }

    // The step may call Clear, which empties `current`; this handle keeps the routine alive until
    // the step is over.
    const RoutineHandle running = current;
    running->Update();
    if (running->IsComplete())
        current = nullptr;
    return true;
}

}
