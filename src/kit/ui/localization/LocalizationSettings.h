/*
 * Holds the chosen language as a settings module, which Localization reads and writes.
 */
#pragma once

#include "kit/serialization/SettingsModule.h"
#include "kit/ui/localization/Language.h"

namespace Zerith
{

class LocalizationSettings final : public SettingsModule
{
public:
    // Unknown until one is chosen.
    Language language() const { return _language; }
    void SetLanguage(Language value);

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

private:
    // While this is Unknown, Localization chooses by the system's languages instead.
    Language _language = Language::Unknown;
};

}
