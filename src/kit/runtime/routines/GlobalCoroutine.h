#pragma once

#include "kit/runtime/routines/Routine.h"

#include <functional>
#include <vector>

namespace Zerith
{

class CoroutineCore;

// The process-wide scheduler. Its first use on the main thread hooks it into the engine's frame.
namespace GlobalCoroutine
{

CoroutineCore& core();

RoutineHandle Run(Coroutine logic, CoroutineOptions options = CoroutineOptions::Default);
RoutineHandle RunConsistently(std::vector<Coroutine> logics);
RoutineHandle RunParallel(std::vector<Coroutine> logics);
void Stop(Coroutine logic);

// On the main thread the action runs at once. Elsewhere it runs in the next frame, where its failure is logged. When
// the program quits, a waiting worker is released and its action is dropped, so the action must own what it uses.
void ExecuteInMainThread(std::function<void()> action, bool wait);
// For workers only: starts the routine on the core, which runs it through in one step after the routines already there,
// and waits for its end.
void ExecuteInMainThread(Coroutine logic, bool skipFrames);

}

// Starts a routine on `core`, or on the global one.
RoutineHandle Run(Coroutine logic, CoroutineCore* core = nullptr, CoroutineOptions options = CoroutineOptions::Default);

}
