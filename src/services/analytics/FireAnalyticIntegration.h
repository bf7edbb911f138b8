/*
 * Turns an analytics event into one log line of a prefix, the availability flag and the event's
 * name, dropping any sum or segmentation.
 */
#pragma once

#include "engine/core/Log.h"
#include "services/analytics/AnalyticIntegration.h"

namespace Hexpop
{

// No SDK is built in, so each event is only a line in the log.
class FireAnalyticIntegration final : public AnalyticIntegration
{
public:
    bool isInialized = false;
    // Only printed with the event: while it is false, the line is logged all the same.
    bool IsAvailable = false;

    std::string GetName() const override { return "FireBase"; }

    using AnalyticIntegration::Event;
    // The prefixes differ in their spacing, which tells the overloads apart in the log.
    void Event(const std::string& eventName) override { Write("FBAnalytics : ", eventName); }
    void Event(const std::string& eventName, float) override { Write("FBAnalytics    :  ", eventName); }
    void Event(const std::string& eventName, const Segmentation&) override { Write("FBAnalytics  :  ", eventName); }

private:
    void Write(std::string_view prefix, const std::string& eventName) const
    {
        Log::Info("{}{}  {}", prefix, ToText(IsAvailable), eventName);
    }
};

}
