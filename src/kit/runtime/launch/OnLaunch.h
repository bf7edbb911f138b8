#pragma once

#include "kit/runtime/launch/OnLaunchModifier.h"

#include <functional>
#include <string>
#include <vector>

namespace Zerith
{

enum class LaunchThread
{
    Main,
    // Keeps the first frames moving. The method must hand over whatever touches the engine or shared state.
    Worker
};

// A row of the launch table. Lower orders run first, and equal ones as listed.
struct LaunchMethod
{
    // `function` returns nothing, or a routine, which the main thread then runs through within one frame.
    template <std::invocable Function>
    LaunchMethod(int order, std::string name, LaunchThread thread, Function function)
        : order(order), name(std::move(name)), thread(thread), method([function]() -> Coroutine {
              if constexpr (std::is_void_v<std::invoke_result_t<Function>>)
              {
                  function();
                  return nullptr;
              }
              else
                  return function();
          })
    {
    }

    int order;
    // Its line in the timing report, such as "Zerith.Jobs.JobSystem:Initialize".
    std::string name;
    LaunchThread thread;
    std::function<Coroutine()> method;
};

using LaunchTable = std::vector<LaunchMethod>;
using LaunchModifierTable = std::vector<std::function<std::shared_ptr<OnLaunchModifier>()>>;

// The ordered start-up, once in a process. Whatever fails is logged, and the rest goes on.
namespace OnLaunch
{

// Before the scene is loaded: makes the modifiers and lets each prepare itself.
void PreLaunch(const LaunchModifierTable& modifiers);
// After the scene is loaded, on the main thread. The sequence then runs over the following frames: every PreLoad, the
// launch methods, the timing report, every PostLoad.
void Launch(LaunchTable methods);
bool IsDone();

}

}
