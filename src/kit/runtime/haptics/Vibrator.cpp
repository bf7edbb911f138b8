/*
 * Sends haptic pulses to the platform's device, behind one switch that AndroidVibrate checks.
 * Vibrate, VantraVibrate and VibrateWithPower go through it with fixed lengths.
 */
#include "kit/runtime/haptics/Vibrator.h"

#include "engine/core/Math.h"
#include "engine/platform/Haptics.h"

namespace Zerith
{

namespace
{

constexpr float tickSeconds = 0.02f;
constexpr float pulseSeconds = 0.1f;
constexpr float platformPulseSeconds = 0.5f;
constexpr float strongPower = 0.7f;

constinit bool active = true;

}

bool Vibrator::Active()
{
    return active;
}

void Vibrator::SetActive(bool value)
{
    active = value;
}

void Vibrator::Start()
{
    Haptics::Current();
}

bool Vibrator::HasVibrator()
{
    return Haptics::Current().Exists();
}

void Vibrator::AndroidVibrate(float seconds)
{
    // The length is cut to whole milliseconds: 0.02 gives 20, 0.0015 gives 1, and anything from 0
    // up to 0.001 gives 0.
    if (active)
        Haptics::Current().Pulse(std::chrono::milliseconds(TruncateToInt(seconds * 1000)));
}

void Vibrator::Vibrate()
{
    AndroidVibrate(pulseSeconds);
    iOSVibrate(iOSVibrateType::Pop);
}

void Vibrator::VantraVibrate()
{
    AndroidVibrate(platformPulseSeconds);
}

void Vibrator::AndroidVibrateCancel()
{
    // Does not look at `active`, so a pulse begun before vibration was switched off can still be
    // cancelled.
    Haptics::Current().Cancel();
}

void VibratorUtils::VibrateWithPower(float power)
{
    Vibrator::AndroidVibrate(tickSeconds);
    Vibrator::iOSVibrate(power >= strongPower ? Vibrator::iOSVibrateType::Peek : Vibrator::iOSVibrateType::Pop);
}

}
