/*
 * Maps each kind of advert to its zone, and saves and restores the two configurable zones along
 * with the base data.
 */
#include "services/adverts/VantraAdsIntegration.h"

#include "kit/serialization/Serializator.h"

namespace Zerith
{

std::string VantraAdsIntegration::GetZoneID(AdType type) const
{
    if (type == AdType::Rewarded)
        return rewardedZoneId;
    // A kind that is neither of the two, such as None or both flags together, falls back to the
    // default zone.
    return type == AdType::Regular ? regularZoneId : defaultZoneId;
}

void VantraAdsIntegration::Serialize(Writer& writer) const
{
    AdIntegration::Serialize(writer);
    writer.Write("regularZone", regularZoneId);
    writer.Write("rewardedZone", rewardedZoneId);
}

void VantraAdsIntegration::Deserialize(const Reader& reader)
{
    AdIntegration::Deserialize(reader);
    reader.Read("regularZone", regularZoneId);
    reader.Read("rewardedZone", rewardedZoneId);
}

}
