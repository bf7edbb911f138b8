#pragma once

#include "engine/core/Coroutine.h"

#include <cstdint>
#include <vector>

namespace Vantra
{

// A routine that a component runs, with the nested ones it waits for. As a routine itself it only waits for its end.
class RunningRoutine final : public IRoutine
{
public:
    explicit RunningRoutine(Coroutine routine) : stack{std::move(routine)} {}

    // At most once a frame. A routine that throws is logged, and the one that waited for it goes on.
    void Step();
    void Stop() { stack.clear(); }

    bool IsDone() const { return stack.empty(); }
    bool Matches(const Coroutine& routine) const { return routine.Get() == this || (!IsDone() && stack[0] == routine); }

    bool MoveNext() override { return !IsDone(); }

private:
    std::vector<Coroutine> stack;
    std::uint64_t nextStepFrame = 0;
};

}
