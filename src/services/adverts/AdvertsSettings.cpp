/*
 * Gives access to the player's advert setting and stores it under "ad".
 */
#include "services/adverts/AdvertsSettings.h"

#include "kit/serialization/GameSettings.h"
#include "kit/serialization/Serializator.h"

namespace Zerith
{

AdvertsSettings& AdvertsSettings::Current()
{
    return *GameSettings::Load().GetModule<AdvertsSettings>();
}

void AdvertsSettings::SetADsEnabled(bool value)
{
    // The exchange returns the old value, so the settings are marked as changed only when the flag
    // really differs.
    if (std::exchange(_adsEnabled, value) != value)
        SetDirty();
}

void AdvertsSettings::Serialize(Writer& writer) const
{
    writer.Write("ad", _adsEnabled);
}

void AdvertsSettings::Deserialize(const Reader& reader)
{
    reader.Read("ad", _adsEnabled);
}

}
