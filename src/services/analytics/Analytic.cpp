/*
 * Turns the various forms of an event into calls on every active sink. Each form ends in Send,
 * which passes its arguments on to the matching overload of the sink; a list of segments is first
 * gathered into a Segmentation. Logged exceptions and shown pages take the same path as ordinary
 * events.
 */
#include "services/analytics/Analytic.h"

#include "engine/platform/Application.h"
#include "kit/utilities/collections/Collections.h"
#include "services/analytics/AnalyticIntegration.h"

namespace Zerith::Analytic
{

namespace
{

struct Registry
{
    std::vector<Ref<AnalyticIntegration>> sinks;
};

template <class... Details>
void Send(const std::string& eventName, const Details&... details)
{
    if (!log)
        return;
    // AllActive builds a list of its own, so a sink registered during an event does not disturb
    // this loop and first takes part in the next event.
    for (const auto& sink : AllActive())
        sink->Event(eventName, details...);
}

}

std::vector<Ref<AnalyticIntegration>>& integrations()
{
    return ProcessWide<Registry>().sinks;
}

std::vector<Ref<AnalyticIntegration>> AllActive()
{
    return Where(integrations(), [](const auto& sink) { return sink && sink->active; });
}

void Initialize()
{
    // An exception of the engine carries no stack trace.
    if (!Application::isEditor)
        Vantra::Log::onMessage().Add([](LogType type, const std::string& message) { Log(message, {}, type); });
}

void Log(const std::string& condition, const std::string& stackTrace, LogType type)
{
    // Other kinds of message are dropped, so ordinary logging does not turn into events.
    if (type != LogType::Exception)
        return;
    Event("Exception", {Segment("condition", condition), Segment("stackTrace", stackTrace),
                        Segment("appVersion", Application::version())});
}

void OnShowPage(const UIManager::Page& page)
{
    Event("Show Page", {Segment("pageName", page.name)});
}

void Event(const std::string& eventName)
{
    Send(eventName);
}

void Event(const std::string& eventName, float sum)
{
    Send(eventName, sum);
}

void Event(const std::string& eventName, const Segmentation& segmentation)
{
    Send(eventName, segmentation);
}

void Event(const std::string& eventName, const std::vector<Segment>& segments)
{
    // Tested here as well as in Send, so with sending off the segments are not gathered and a
    // repeated ID does not throw.
    if (!log)
        return;
    Segmentation segmentation;
    for (const Segment& segment : segments)
    {
        // A second segment with the same ID is refused by emplace, and the throw comes before any
        // sink has seen the event.
        if (!segmentation.emplace(segment.ID, segment.value).second)
            throw std::invalid_argument(fmt::format("The event {} repeats the segment {}", eventName, segment.ID));
    }
    Send(eventName, segmentation);
}

void Event(const std::string& eventName, std::initializer_list<Segment> segments)
{
    // The explicit vector selects the overload above; passing the list on as it is would call this
    // function again without end.
    Event(eventName, std::vector(segments));
}

void Event(const std::string& eventName, const std::vector<std::string>& keys)
{
    Send(eventName, keys);
}

void Event(const std::string& eventName, float sum, const std::vector<std::string>& keys)
{
    Send(eventName, sum, keys);
}

}
