#pragma once

#include "engine/core/Coroutine.h"
#include "kit/Kit.h"
#include "kit/runtime/routines/Routine.h"

#include <functional>
#include <vector>

namespace Zerith
{

class CoroutineCore;

namespace Utils
{

void SetMainThread();
// Until the main thread has been recorded, every thread counts as it.
bool IsMainThread();

void DebugRun(const std::function<void()>& action);

// Runs the action on a worker thread and ends with it. Its failure is logged on the main thread.
Coroutine ExecuteAsync(std::function<void()> action);
// Each action gets a worker of its own.
Coroutine ExecuteAsync(std::vector<std::function<void()>> actions);

}

// The threads behind ExecuteAsync. They are stopped and joined when the program quits.
//
// Under the virtual clock they run in lockstep with the main thread: it stands still while any of them is at work, so
// frames pass only while every worker is waiting or done, and a seeded run repeats exactly.
namespace Workers
{

// Queues the action on the core and blocks until it has run there, or until the program quits.
void HandOver(CoroutineCore& core, std::function<void()> action);
// Starts the routine on the core as any start from another thread, and blocks until it has ended, finished or failed,
// or until the program quits.
void AwaitRoutine(CoroutineCore& core, Coroutine logic, CoroutineOptions options);
// Long work on a worker should look at this now and then.
bool IsStopping();

}

}
