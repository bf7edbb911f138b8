/*
 * Keeps analytics events in memory and mirrors them to a text file, so that the record carries
 * over from one run to the next. The Event overloads append to `events`, which marks itself dirty.
 * A coroutine started by Initialize looks at that mark every frame and, no more often than its
 * gate allows, replaces the whole file.
 */
#include "services/analytics/DebugAnalyticsIntegration.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Folders.h"
#include "kit/runtime/diagnostics/Diagnostics.h"
#include "kit/runtime/routines/DelayedAccess.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/serialization/Serializator.h"

namespace Zerith
{

namespace
{

constexpr float secondsBetweenWrites = 1;

}

std::optional<std::string> DebugAnalyticsIntegration::AOEvent::TryGet(const std::string& key) const
{
    // A missing key gives nullopt and, the method being const, adds nothing to the dictionary, so
    // an absent parameter can be told from an empty one.
    const auto found = dict.find(key);
    return found == dict.end() ? std::nullopt : std::optional(found->second);
}

void DebugAnalyticsIntegration::AOEvent::Serialize(Writer& writer) const
{
    writer.Write("name", name);
    writer.Write("time", ToText(Time::unscaledTime()));
    writer.Write("dict", dict);
}

void DebugAnalyticsIntegration::AOEvent::Deserialize(const Reader& reader)
{
    reader.Read("name", name);
    dict = ToDictionary(reader.ReadDictionary<std::string>("dict"));
    // An entry named "time" among the event's own parameters is overwritten here.
    dict["time"] = reader.Read<std::string>("time");
}

void DebugAnalyticsIntegration::AOEvents::Add(AOEvent event)
{
    events.push_back(std::move(event));
    isDirty = true;
}

void DebugAnalyticsIntegration::AOEvents::Clear()
{
    events.clear();
    isDirty = true;
}

void DebugAnalyticsIntegration::AOEvents::Serialize(Writer& writer) const
{
    writer.Write("events", events);
}

void DebugAnalyticsIntegration::AOEvents::Deserialize(const Reader& reader)
{
    // Loading replaces the list but leaves `isDirty` alone, so what has just been read is not
    // written straight back.
    events.clear();
    for (const auto& event : reader.ReadCollection<AOEvent>("events"))
    {
        // An element that came back empty is skipped, and the others are still kept.
        if (event)
            events.push_back(*event);
    }
}

std::filesystem::path DebugAnalyticsIntegration::file()
{
    return Folders::Data() / "DebugAnalytics.zs";
}

void DebugAnalyticsIntegration::Initialize()
{
    AnalyticIntegration::Initialize();
    if (!Application::isEditor && !Application::isDebugBuild())
    {
        active = false;
        return;
    }

    // A damaged record must not keep the integrations behind this one from starting.
    Guarded([this] { Serializator::FromTextData(events, Files::ReadIfExists(file()).value_or("")); });
    // Clear raises the dirty mark, so the next write empties the file as well.
    Diagnostics::AddDelegate("Debug Analytics Clear", [self = Ref(this)] { self->events.Clear(); });
    // Started after the load, so that the first write already contains the earlier events.
    GlobalCoroutine::Run(DirtyChecker());
}

void DebugAnalyticsIntegration::Event(const std::string& eventName)
{
    events.Add(AOEvent(eventName));
}

void DebugAnalyticsIntegration::Event(const std::string& eventName, float sum)
{
    events.Add(AOEvent(eventName, {{"sum", ToText(sum)}}));
}

void DebugAnalyticsIntegration::Event(const std::string& eventName, const Segmentation& segmentation)
{
    events.Add(AOEvent(eventName, segmentation));
}

// A write that fails ends the routine: its exception would be a new event, to be written and fail again.
Coroutine DebugAnalyticsIntegration::DirtyChecker()
{
    DelayedAccess gate(secondsBetweenWrites);
    while (true)
    {
        // The mark is tested first, so the gate is asked only when there is something to write.
        // Events that arrive while it is closed stay marked and go out together in a later write.
        if (events.isDirty && gate.GetAccess())
        {
            events.isDirty = false;
            Folders::KeepHoldingData();
            Files::Replace(file(), Serializator::ToTextData(events));
        }
        co_yield nextFrame;
    }
}

}
