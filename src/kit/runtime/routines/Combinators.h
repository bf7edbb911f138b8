#pragma once

#include "engine/core/Coroutine.h"
#include "kit/runtime/routines/DelayedAccess.h"

#include <functional>
#include <optional>
#include <vector>

namespace Zerith
{

Coroutine ContinueWith(Coroutine current, Coroutine next);
// The action runs in the step in which `current` finishes.
Coroutine ContinueWith(Coroutine current, std::function<void()> action);

template <class... Next>
std::vector<Coroutine> With(Coroutine current, Next... next)
{
    return {std::move(current), std::move(next)...};
}

// One after another.
Coroutine CoroutineConsistently(std::vector<Coroutine> logics);
// Side by side. Its first step steps each routine twice, and it ends two steps after the last of them.
Coroutine Parallel(std::vector<Coroutine> logics);

// Runs a routine and those nested in it without waiting for frames. It yields only when the gate grants access, so
// without one it finishes in its first step. A failure anywhere ends the whole tree.
Coroutine Complete(Coroutine logic, std::optional<DelayedAccess> gate = std::nullopt);

}
