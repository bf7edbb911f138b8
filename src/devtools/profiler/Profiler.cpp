/*
 * Keeps one AreaProfiler per name and, whenever `reportUpdate` grants access, logs their figures
 * with the frame rate. Area hands the shared entry to the caller, Update closes its frame, and
 * Report prints and empties it.
 */
#include "devtools/profiler/Profiler.h"

#include "devtools/panel/DebugPanel.h"
#include "engine/platform/Application.h"

namespace Zerith
{

namespace
{

constexpr const char* category = "Profiler";

}

std::shared_ptr<AreaProfiler> Profiler::Area(std::string_view name)
{
    Profiler* const profiler = Application::isDebugBuild() ? Instance().Get() : nullptr;
    if (!profiler || !profiler->IsActiveAndEnabled())
        return nullptr;

    auto& area = profiler->areas[std::string(name)];
    if (!area)
        area = std::make_shared<AreaProfiler>();
    area->Start();
    return area;
}

void Profiler::Update()
{
    ++frames;
    if (!reportUpdate.GetAccess())
    {
        for (const auto& [name, area] : areas)
            area->Frame();
        return;
    }

    const double now = NowInMilliseconds();
    // The first time round there is no earlier moment to measure from, so it only sets one.
    if (lastCheck)
        Report(now - *lastCheck);
    lastCheck = now;
    frames = 0;
}

void Profiler::Report(double totalTime)
{
    // With 25 frames in 500 ms this gives 20.00 ms and 50 FPS.
    const double frameTime = totalTime / frames;
    DebugPanel::Log("Frame Time", category, fmt::format("{:.2f}ms.", frameTime));
    DebugPanel::Log("FPS", category, std::to_string(RoundToInt(static_cast<float>(1000 / frameTime))));
    for (const auto& [name, area] : areas)
    {
        // The reporting frame has to be counted before the report is made.
        area->Frame();
        DebugPanel::Log(name, category, area->GetReport(totalTime));
        area->Clear();
    }
}

}
