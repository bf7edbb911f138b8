#pragma once

#include "engine/core/Time.h"
#include "kit/runtime/routines/GlobalCoroutine.h"

namespace Zerith
{

// Calls back in the next frame, as a platform would: never from inside the request.
template <class Callback, class... Args>
void Later(Callback callback, Args... args)
{
    const auto calling = [](std::uint64_t askedIn, std::function<void()> call) -> Coroutine {
        while (Time::frameCount() == askedIn)
            co_yield nextFrame;
        call();
    };
    GlobalCoroutine::Run(calling(Time::frameCount(), [=] { callback(args...); }));
}

}
