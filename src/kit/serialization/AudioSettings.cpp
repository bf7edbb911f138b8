/*
 * Reads and writes the sound switch under the key "sounds", and marks the settings dirty when it
 * changes.
 */
#include "kit/serialization/AudioSettings.h"

#include "kit/serialization/Serializator.h"

namespace Zerith
{

void AudioSettings::SetSoundsEnable(bool value)
{
    // exchange returns the old value, so setting the same one again asks for no save.
    if (std::exchange(_soundsEnabled, value) != value)
        SetDirty();
}

void AudioSettings::Serialize(Writer& writer) const
{
    writer.Write("sounds", _soundsEnabled);
}

void AudioSettings::Deserialize(const Reader& reader)
{
    reader.Read("sounds", _soundsEnabled);
}

}
