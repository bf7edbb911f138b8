/*
 * Saves and loads two service keys along with the base integration's own data, and deactivates the
 * integration at initialisation.
 */
#include "services/analytics/FlurryIntegration.h"

#include "kit/serialization/Serializator.h"

namespace Zerith
{

void FlurryIntegration::Initialize()
{
    AnalyticIntegration::Initialize();
    // Comes after the base call, so that nothing done there can leave it on.
    active = false;
}

void FlurryIntegration::Serialize(Writer& writer) const
{
    AnalyticIntegration::Serialize(writer);
    writer.Write("androidKey", ApiKey_Android);
    writer.Write("iOSKey", ApiKey_iOS);
}

void FlurryIntegration::Deserialize(const Reader& reader)
{
    AnalyticIntegration::Deserialize(reader);
    reader.Read("androidKey", ApiKey_Android);
    reader.Read("iOSKey", ApiKey_iOS);
}

}
