#pragma once

#include "engine/core/Log.h"
#include "kit/ui/pages/UIManager.h"
#include "services/analytics/Segment.h"

namespace Zerith
{

class AnalyticIntegration;

// Hands every event to each active sink. It catches nothing.
namespace Analytic
{

// Whether events are sent at all.
inline bool log = true;

// In the order of registration, active or not.
std::vector<Ref<AnalyticIntegration>>& integrations();
std::vector<Ref<AnalyticIntegration>> AllActive();

// A launch method: from then on a logged exception is an event.
void Initialize();
void Log(const std::string& condition, const std::string& stackTrace, LogType type);
void OnShowPage(const UIManager::Page& page);

void Event(const std::string& eventName);
void Event(const std::string& eventName, float sum);
void Event(const std::string& eventName, const Segmentation& segmentation);
// These two throw std::invalid_argument when an ID is repeated.
void Event(const std::string& eventName, const std::vector<Segment>& segments);
void Event(const std::string& eventName, std::initializer_list<Segment> segments);
// A key is a name and a value, joined by a colon.
void Event(const std::string& eventName, const std::vector<std::string>& keys);
void Event(const std::string& eventName, float sum, const std::vector<std::string>& keys);

}

}
