/*
 * Saves the player's vibration choice and passes it on to Vibrator.
 */
#include "kit/runtime/haptics/VibratorSettings.h"

#include "kit/runtime/haptics/Vibrator.h"
#include "kit/serialization/Serializator.h"

#include <utility>

namespace Zerith
{

namespace
{

constexpr float testPulseSeconds = 0.3f;

}

void VibratorSettings::Initialize()
{
    SettingsModule::Initialize();
    // The value equals the field, so this only hands the choice to Vibrator, without a dirty mark
    // or a pulse.
    SetVibeEnable(_vibeEnabled);
}

void VibratorSettings::SetVibeEnable(bool value)
{
    // Comes first so that the test pulse below obeys the new value: switching off gives none.
    Vibrator::SetActive(value);
    if (std::exchange(_vibeEnabled, value) == value)
        return;
    SetDirty();
    Vibrator::AndroidVibrate(testPulseSeconds);
    Vibrator::iOSVibrate(Vibrator::iOSVibrateType::Pop);
}

void VibratorSettings::Serialize(Writer& writer) const
{
    writer.Write("vibe", _vibeEnabled);
}

void VibratorSettings::Deserialize(const Reader& reader)
{
    reader.Read("vibe", _vibeEnabled);
}

}
