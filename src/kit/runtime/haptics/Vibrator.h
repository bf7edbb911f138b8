#pragma once

#include "kit/Kit.h"

// Short haptic pulses, which the player can switch off. Main thread only.
namespace Zerith::Vibrator
{

enum class iOSVibrateType
{
    Pop,
    Peek,
    Nope
};

bool Active();
void SetActive(bool value);

// A launch method: opens the device, so that the first pulse is not late.
void Start();
bool HasVibrator();

// All of these do nothing while vibration is off.
void AndroidVibrate(float seconds);
// No platform that the engine runs on has these patterns.
inline void iOSVibrate(iOSVibrateType) {}
void Vibrate();
// The platform's own default length.
void VantraVibrate();

void AndroidVibrateCancel();

}

namespace Zerith::VibratorUtils
{

// A tick. `power`, from 0 to 1, chooses the pattern where there are several.
void VibrateWithPower(float power);

}
