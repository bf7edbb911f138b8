/*
 * Adds advert types and a priority to an integration: both are stored with it, and Initialize
 * enters it in the shared list of Adverts.
 */
#include "services/adverts/AdIntegration.h"

#include "kit/serialization/Serializator.h"
#include "services/adverts/Adverts.h"

namespace Zerith
{

void AdIntegration::Initialize()
{
    Integration::Initialize();
    // The mask must be set by now, since an integration with None stays out of the list.
    if (typeMask != AdType::None)
        Adverts::integrations().emplace_back(this);
}

std::string AdIntegration::LogState(AdType type) const
{
    return ToText(IsReady(type));
}

void AdIntegration::Serialize(Writer& writer) const
{
    Integration::Serialize(writer);
    writer.WriteEnum("mask", typeMask);
    writer.Write("priority", priority);
}

void AdIntegration::Deserialize(const Reader& reader)
{
    Integration::Deserialize(reader);
    reader.ReadEnum("mask", typeMask);
    reader.Read("priority", priority);
}

}
