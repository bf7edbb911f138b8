/*
 * Builds coroutines out of others. ContinueWith and CoroutineConsistently yield theirs to whoever
 * steps them, while Parallel and Complete do the stepping themselves and yield only to let a frame
 * pass.
 */
#include "kit/runtime/routines/Combinators.h"

#include "kit/runtime/routines/Routine.h"

namespace Zerith
{

Coroutine ContinueWith(Coroutine current, Coroutine next)
{
    co_yield current;
    co_yield next;
}

Coroutine ContinueWith(Coroutine current, std::function<void()> action)
{
    co_yield current;
    if (action)
        action();
}

Coroutine CoroutineConsistently(std::vector<Coroutine> logics)
{
    for (const Coroutine& logic : logics)
        co_yield logic;
}

Coroutine Parallel(std::vector<Coroutine> logics)
{
    std::vector<RoutineHandle> routines;
    for (Coroutine& logic : logics)
        routines.push_back(StartRoutine(std::move(logic)));

    while (!routines.empty())
    {
        // A routine that ends in step 5 is erased in step 6, and step 7 finds the list empty.
        std::erase_if(routines, std::mem_fn(&Routine::IsComplete));
        for (const RoutineHandle& routine : routines)
            routine->Update();
        co_yield nextFrame;
    }
}

Coroutine Complete(Coroutine logic, std::optional<DelayedAccess> gate)
{
    // The innermost routine is on top; it is stepped until it ends, then the one below resumes.
    std::vector<Coroutine> stack{std::move(logic)};
    while (!stack.empty())
    {
        if (!stack.back().MoveNext())
            stack.pop_back();
        else if (Coroutine nested = stack.back().Current())
        {
            stack.push_back(std::move(nested));
            continue;
        }

        // The gate is not asked once the last routine is gone, so the end costs no extra frame.
        if (!stack.empty() && gate && gate->GetAccess())
            co_yield nextFrame;
    }
}

}
