#pragma once

#include "kit/serialization/ISerializable.h"

namespace Zerith
{

class GameSettings;

// One owner's part of the settings file. Fetch it with GameSettings::GetModule at each use: clearing the settings
// kills every module.
class SettingsModule : public Object, public ISerializable
{
public:
    // Runs when GetModule makes the module, and at start-up for those that were read from the file.
    virtual void Initialize() {}

    // Call it after changing a stored field.
    void SetDirty();

private:
    friend class GameSettings;

    Ref<GameSettings> settings;
};

}
