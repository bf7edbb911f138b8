#pragma once

#include "engine/scene/Component.h"
#include "kit/ui/localization/Language.h"

namespace Zerith
{

// Keeps the label on its object in the font of the current language.
class MyFontAssetChanger : public Component
{
public:
    void OnChangeLanaguge(Language language);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<Language> curLang;
};

}
