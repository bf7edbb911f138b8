#pragma once

#include "game/Game.h"
#include "kit/serialization/SettingsModule.h"

#include <string>
#include <vector>

namespace Hexpop
{

// The player's hints switch, and the tutorials that the player has seen.
class TutorialSettings : public SettingsModule
{
public:
    // The one in the settings file. Do not keep it beyond the frame.
    static TutorialSettings& Current();

    bool hintsEnabled() const { return _hintsEnabled; }
    // Switching the hints on again makes every tutorial unseen.
    void SetHints(bool value);

    bool IsSawTutorial(const std::string& id) const;
    void SawTutorial(const std::string& id);

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

private:
    bool _hintsEnabled = true;
    std::vector<std::string> tutorials;
};

}
