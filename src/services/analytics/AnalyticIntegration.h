#pragma once

#include "services/analytics/Segment.h"
#include "services/integrations/Integration.h"

namespace Zerith
{

// A sink of analytics events. A form that a sink does not override drops what the simpler form cannot carry.
class AnalyticIntegration : public Integration
{
public:
    // Empty when a key has no colon or a name is repeated.
    static Segmentation KeysToSementation(const std::vector<std::string>& keys);

    void Initialize() override;

    virtual void Event(const std::string& eventName) = 0;
    virtual void Event(const std::string& eventName, float sum);
    virtual void Event(const std::string& eventName, const Segmentation& segmentation);
    virtual void Event(const std::string& eventName, const std::vector<std::string>& keys);
    virtual void Event(const std::string& eventName, float sum, const std::vector<std::string>& keys);
};

}
