#include "engine/scene/RunningRoutine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Vantra
{

void RunningRoutine::Step()
{
    if (Time::frameCount() < nextStepFrame)
        return;
    nextStepFrame = Time::frameCount() + 1;

    // Yielding a routine always ends the step of the one that yielded, so no loop of yields can hold up the frame.
    std::size_t resumable = stack.size();
    while (!stack.empty())
    {
        const Coroutine top = stack.back();
        bool unfinished = false;
        Guarded([&] { unfinished = top.MoveNext(); });
        if (IsDone())
            return;

        if (!unfinished)
        {
            stack.pop_back();
            if (stack.size() >= resumable)
                return;
            resumable = stack.size();
        }
        else if (Coroutine nested = top.Current())
            stack.push_back(std::move(nested));
        else
            return;
    }
}

}
