/*
 * Holds the sound switch as a settings module; it is on until a stored value or SetSoundsEnable
 * changes it.
 */
#pragma once

#include "kit/serialization/SettingsModule.h"

namespace Zerith
{

class AudioSettings : public SettingsModule
{
public:
    bool soundsEnabled() const { return _soundsEnabled; }
    void SetSoundsEnable(bool value);

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

private:
    bool _soundsEnabled = true;
};

}
