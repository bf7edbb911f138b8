#pragma once

#include "engine/core/Coroutine.h"
#include "kit/Kit.h"

namespace Zerith
{

// Nested routines inherit the options of their parent.
enum class CoroutineOptions
{
    // The first step comes with the scheduler's next pass.
    Run = 1,
    // The whole tree runs through within one step. It must not wait for time to pass.
    Complete = 2,
    // A nested routine takes as many steps in a frame as a shared time budget allows.
    SkipFrames = 4,
    // The first step comes at once.
    Immediate = 8,
    Default = Run | Immediate
};

constexpr CoroutineOptions operator|(CoroutineOptions a, CoroutineOptions b)
{
    return static_cast<CoroutineOptions>(static_cast<int>(a) | static_cast<int>(b));
}

// Runs one routine together with those it yields. A failure is logged and ends the routine that threw; its parent
// goes on. Yielding a routine always ends the parent's step, even when the child finishes at once.
class Routine final : public IRoutine
{
public:
    // Takes no step: see Start.
    Routine(Coroutine logic, CoroutineOptions options);

    // Takes the first step when the options ask for an immediate one.
    void Start();
    void Update();
    // As Update, and further steps under SkipFrames.
    bool MoveNext() override;
    void Complete();

    // Ends the routine and those nested in it. A step in progress runs to its next yield.
    void Abort();

    bool IsComplete() const { return isComplete; }
    bool Is(const Coroutine& routine) const { return routine && (routine.Get() == this || routine == logic); }

private:
    void Step();
    void Release();

    Coroutine logic;
    std::shared_ptr<Routine> instruction;
    CoroutineOptions options;
    bool isComplete = false;
    bool stepping = false;
};

// Serves to stop a routine, or to wait for it: a handle that is yielded is stepped by its waiter as well.
using RoutineHandle = std::shared_ptr<Routine>;

RoutineHandle StartRoutine(Coroutine logic, CoroutineOptions options = CoroutineOptions::Default);

}
