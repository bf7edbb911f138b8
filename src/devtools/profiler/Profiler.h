#pragma once

#include "devtools/profiler/AreaProfiler.h"
#include "kit/runtime/routines/DelayedAccess.h"
#include "kit/utilities/collections/Dictionary.h"
#include "kit/utilities/scene/SceneComponentAssistant.h"

namespace Zerith
{

// Writes the frame rate and the time spent in named areas of code to the debug panel. Main thread only.
class Profiler final : public SceneComponentAssistant<Profiler>
{
public:
    // Starts a measurement, which the caller completes; Diagnostics::Area does both for a scope. Null outside a debug
    // build and without a running profiler.
    static std::shared_ptr<AreaProfiler> Area(std::string_view name);

private:
    void Update() override;
    void Report(double totalTime);

    static constexpr float reportSeconds = 1;

    Dictionary<std::string, std::shared_ptr<AreaProfiler>> areas;
    // In milliseconds on the wall clock.
    std::optional<double> lastCheck;
    // Since `lastCheck`.
    int frames = 0;
    DelayedAccess reportUpdate{reportSeconds};
};

}
