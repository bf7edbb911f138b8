/*
 * Steps a coroutine and, through `instruction`, the routine it is waiting for, so a step passes
 * down a chain of nested routines to the innermost. Update takes one guarded step, MoveNext may
 * repeat it within a shared time budget, and Abort ends the whole chain. Frames are released only
 * outside their own step.
 */
#include "kit/runtime/routines/Routine.h"

#include "engine/core/ProcessWide.h"
#include "kit/runtime/diagnostics/ZDebug.h"
#include "kit/runtime/routines/Combinators.h"

#include <utility>

namespace Zerith
{

namespace
{

constexpr float skipFramesBudgetSeconds = 0.05f;

struct SkipFramesBudget
{
    DelayedAccess skipFramesAccess{skipFramesBudgetSeconds};
    std::uint64_t grants = 0;
};

bool Has(CoroutineOptions options, CoroutineOptions flag)
{
    // Adding a flag that is already there changes nothing: 5 | 4 is 5, while 5 | 2 is 7.
    return (options | flag) == options;
}

}

Routine::Routine(Coroutine logic, CoroutineOptions options)
    : logic(Has(options, CoroutineOptions::Complete) ? Zerith::Complete(std::move(logic)) : std::move(logic)),
      options(options)
{
}

void Routine::Start()
{
    if (Has(options, CoroutineOptions::Immediate))
        Update();
}

void Routine::Update()
{
    // A step can reach its own routine again, and a coroutine that is running must not be resumed.
    if (isComplete || stepping)
        return;

    stepping = true;
    try
    {
        Step();
    }
    catch (const std::exception& exception)
    {
        ZDebug::LogException(exception);
        // The failure ends this routine only; a parent that waits for it sees it as finished and
        // goes on.
        isComplete = true;
    }
    stepping = false;

    if (isComplete)
        Release();
}

void Routine::Step()
{
    // Once the nested routine ends, the coroutine goes on in the same step, unless the nested step
    // has aborted this routine.
    if (instruction && (instruction->MoveNext() || isComplete))
        return;
    instruction = nullptr;

    if (!logic.MoveNext())
        isComplete = true;
    else if (Coroutine nested = logic.Current(); nested && !isComplete)
    {
        // Stored before its first step, so that an Abort from within that step reaches it.
        instruction = std::make_shared<Routine>(std::move(nested), options);
        instruction->Start();
    }
}

bool Routine::MoveNext()
{
    if (!Has(options, CoroutineOptions::SkipFrames))
    {
        Update();
        return !isComplete;
    }

    // A grant that a nested routine used up ends the slice of its parents too; they would never get one otherwise.
    auto& budget = ProcessWide<SkipFramesBudget>();
    const auto grantsBefore = budget.grants;
    do
    {
        Update();
        if (budget.skipFramesAccess.GetAccess())
            ++budget.grants;
    } while (!isComplete && budget.grants == grantsBefore);
    return !isComplete;
}

void Routine::Complete()
{
    // Within the routine's own step Update does nothing, so without the test of `stepping` this
    // loop would never end.
    while (!stepping && MoveNext())
        continue;
}

void Routine::Abort()
{
    isComplete = true;
    if (instruction)
        instruction->Abort();
    // A running frame must not be destroyed; Update releases it when the step returns.
    if (!stepping)
        Release();
}

void Routine::Release()
{
    // The frames may hold the last reference to whoever holds this routine.
    const auto parent = std::exchange(logic, nullptr);
    // Locals die in reverse order, so the nested routine goes before the frame that waited for it,
    // when both members are already empty.
    const auto child = std::exchange(instruction, nullptr);
}

RoutineHandle StartRoutine(Coroutine logic, CoroutineOptions options)
{
    auto routine = std::make_shared<Routine>(std::move(logic), options);
    routine->Start();
    return routine;
}

}
