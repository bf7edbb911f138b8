#pragma once

#include "kit/serialization/SettingsModule.h"

namespace Zerith
{

// The player's choice of vibration.
class VibratorSettings : public SettingsModule
{
public:
    void Initialize() override;

    bool vibeEnabled() const { return _vibeEnabled; }
    // Switching it on gives a test pulse.
    void SetVibeEnable(bool value);

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

private:
    bool _vibeEnabled = true;
};

}
