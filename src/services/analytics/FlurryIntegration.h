#pragma once

#include "services/analytics/AnalyticIntegration.h"

namespace Zerith
{

// Holds the service's keys. No SDK is built in, so it switches itself off.
class FlurryIntegration final : public AnalyticIntegration
{
public:
    std::string ApiKey_iOS;
    std::string ApiKey_Android;

    void Initialize() override;
    std::string GetName() const override { return "Flurry"; }

    using AnalyticIntegration::Event;
    void Event(const std::string&) override {}

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;
};

}
