/*
 * Registers a sink and supplies the fallbacks that reduce a richer event, step by step, to the
 * form with only a name.
 */
#include "services/analytics/AnalyticIntegration.h"

#include "services/analytics/Analytic.h"

namespace Zerith
{

Segmentation AnalyticIntegration::KeysToSementation(const std::vector<std::string>& keys)
{
    Segmentation segmentation;
    for (const std::string& key : keys)
    {
        const auto parts = Split(key, ':');
        // "level:5" becomes level with the value 5, and parts after the second are ignored. One
        // bad key discards the pairs already gathered.
        if (parts.size() < 2 || !segmentation.emplace(parts[0], parts[1]).second)
            return {};
    }
    return segmentation;
}

void AnalyticIntegration::Initialize()
{
    Integration::Initialize();
    Analytic::integrations().emplace_back(this);
}

void AnalyticIntegration::Event(const std::string& eventName, float)
{
    Event(eventName);
}

void AnalyticIntegration::Event(const std::string& eventName, const Segmentation&)
{
    Event(eventName);
}

void AnalyticIntegration::Event(const std::string& eventName, const std::vector<std::string>& keys)
{
    // The call is virtual, so a sink that overrides only the segmentation form still receives the
    // keys.
    Event(eventName, KeysToSementation(keys));
}

void AnalyticIntegration::Event(const std::string& eventName, float, const std::vector<std::string>& keys)
{
    Event(eventName, KeysToSementation(keys));
}

}
