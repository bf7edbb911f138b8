/*
 * Saves the language as its number, so reordering the Language enum would change what existing
 * settings mean.
 */
#include "kit/ui/localization/LocalizationSettings.h"

#include "kit/serialization/Serializator.h"

#include <utility>

namespace Zerith
{

void LocalizationSettings::SetLanguage(Language value)
{
    // The exchange returns the old value, so choosing the same language again does not mark the
    // settings dirty.
    if (std::exchange(_language, value) != value)
        SetDirty();
}

void LocalizationSettings::Serialize(Writer& writer) const
{
    writer.Write("language", static_cast<int>(_language));
}

void LocalizationSettings::Deserialize(const Reader& reader)
{
    int stored = 0;
    reader.Read("language", stored);
    _language = static_cast<Language>(stored);
}

}
