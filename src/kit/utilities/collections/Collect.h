#pragma once

#include "engine/core/Coroutine.h"
#include "kit/Kit.h"

#include <vector>

namespace Zerith
{

// Runs a routine to its end and gathers every T that it yields. Other nested routines are run in place, depth first.
template <std::derived_from<IRoutine> T>
std::vector<Coroutine> Collect(const Coroutine& routine)
{
    std::vector<Coroutine> found;
    while (routine.MoveNext())
    {
        const Coroutine yielded = routine.Current();
        const auto more = dynamic_cast<T*>(yielded.Get()) ? std::vector{yielded} : Collect<T>(yielded);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

}
