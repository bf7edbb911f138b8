#pragma once

#include "kit/serialization/SettingsModule.h"

namespace Zerith
{

class AdvertsSettings : public SettingsModule
{
public:
    // The module of the player's settings. Fetch it at each use.
    static AdvertsSettings& Current();

    // False once the player has bought the adverts off. Rewarded ones are still on offer then.
    bool adsEnabled() const { return _adsEnabled; }
    void SetADsEnabled(bool value);

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

private:
    bool _adsEnabled = true;
};

}
