/*
 * Gives this folder's classes their stored names; GameSettings has a private constructor and can
 * only be filled, while the other two can be made from a text.
 */
#include "kit/serialization/SerializationTables.h"

#include "kit/serialization/AppSettings.h"
#include "kit/serialization/AudioSettings.h"
#include "kit/serialization/GameSettings.h"

namespace Zerith::Serialization
{

SerializableTable Serializables()
{
    return {
        SerializableType::NameOf<GameSettings>("Zerith.Serialization.GameSettings"),
        SerializableType::Of<AudioSettings>("Zerith.Content.AudioSettings"),
        SerializableType::Of<AppSettings>("Hexpop.AppSettings"),
    };
}

}
