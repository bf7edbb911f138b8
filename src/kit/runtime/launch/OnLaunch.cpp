/*
 * Runs the launch in order. PreLaunch makes the modifiers and calls BeforeSceneLoaded; Launch then
 * starts a coroutine that runs their PreLoad stage, the launch methods and the PostLoad stage.
 * LauchProcess goes through the methods on a worker, and Call hands the main-thread ones back. The
 * stages share one process-wide Sequence, whose `done` is set last.
 */
#include "kit/runtime/launch/OnLaunch.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "kit/runtime/diagnostics/ZDebug.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/runtime/routines/Threads.h"
#include "kit/runtime/time/ExecutionTimer.h"

#include <algorithm>

namespace Zerith::OnLaunch
{

namespace
{

struct Sequence
{
    std::vector<std::shared_ptr<OnLaunchModifier>> launchModifiers;
    // The worker writes it; the main thread reads it once the worker has finished.
    std::string report;
    bool done = false;
};

void Call(const LaunchMethod& launch)
{
    // Shared, so that a call handed to the main thread does not depend on this stack frame.
    const auto routine = std::make_shared<Coroutine>();
    const auto call = [routine, method = launch.method] { *routine = method(); };
    // On either thread the method has to have ended before `routine` is read below.
    if (launch.thread == LaunchThread::Main)
        GlobalCoroutine::ExecuteInMainThread(call, true);
    else
        call();

    if (!Workers::IsStopping() && *routine)
        GlobalCoroutine::ExecuteInMainThread(std::move(*routine), true);
}

void LauchProcess(LaunchTable methods)
{
    ExecutionTimer timer("OnLaunch", [](const std::string& text) { ProcessWide<Sequence>().report += text; });
    // Methods run by ascending order; equal ones keep their place in the table.
    std::ranges::stable_sort(methods, {}, &LaunchMethod::order);
    timer.Flash("Reflection");

    for (const LaunchMethod& method : methods)
    {
        if (Workers::IsStopping())
            return;
        try
        {
            Call(method);
            timer.Flash(method.name);
        }
        catch (const std::exception& exception)
        {
            // An exception caught here costs only this method; the loop goes on to the next.
            ZDebug::LogException(exception);
        }
    }
}

Coroutine RunModifiers(Coroutine (OnLaunchModifier::*stage)())
{
    for (const auto& modifier : ProcessWide<Sequence>().launchModifiers)
        co_yield (*modifier.*stage)();
}

Coroutine Launching(LaunchTable methods)
{
    auto& sequence = ProcessWide<Sequence>();
    if (!sequence.launchModifiers.empty())
        co_yield RunModifiers(&OnLaunchModifier::PreLoad);

    co_yield Utils::ExecuteAsync([methods] { LauchProcess(methods); });
    Log::Write(LogType::Info, sequence.report);

    if (!sequence.launchModifiers.empty())
        co_yield RunModifiers(&OnLaunchModifier::PostLoad);
    sequence.done = true;
}

}

void PreLaunch(const LaunchModifierTable& modifiers)
{
    auto& made = ProcessWide<Sequence>().launchModifiers;
    // Each factory has its own guard, so one that throws loses only its own modifier.
    for (const auto& make : modifiers)
        Guarded([&] { made.push_back(make()); });

    // One guard covers the whole loop, so an exception also skips the modifiers after it.
    Guarded([&] {
        for (const auto& modifier : made)
            modifier->BeforeSceneLoaded();
    });
}

void Launch(LaunchTable methods)
{
    // Marks the calling thread as the main one, so Launch must be called there.
    Utils::SetMainThread();
    GlobalCoroutine::Run(Launching(std::move(methods)));
}

bool IsDone()
{
    return ProcessWide<Sequence>().done;
}

}
