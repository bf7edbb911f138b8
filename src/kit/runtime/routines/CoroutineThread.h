#pragma once

#include "kit/runtime/routines/Routine.h"

#include <deque>
#include <string>

namespace Zerith
{

// A lane: it runs the queued routines strictly one after another, and never ends. Its owner keeps it in a shared_ptr
// and runs that on a core.
class CoroutineThread final : public IRoutine
{
public:
    explicit CoroutineThread(std::string name) : name(std::move(name)) {}

    // With an immediate start the first step is taken out of turn.
    void AddInQueue(Coroutine logic, CoroutineOptions options = CoroutineOptions::Run);
    // The routine that is running does not count.
    int Count() const { return static_cast<int>(queue.size()); }
    // Ends the running routine and drops the waiting ones. An owner whose own routines are queued calls it when it
    // dies.
    void Clear();

    bool MoveNext() override;

    const std::string name;

private:
    std::deque<RoutineHandle> queue;
    RoutineHandle current;
};

}
