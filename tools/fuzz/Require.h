#pragma once

#include <cstdlib>

// A broken promise becomes a crash, for which the fuzzer keeps the input.
inline void Require(bool condition)
{
    if (!condition)
        std::abort();
}
