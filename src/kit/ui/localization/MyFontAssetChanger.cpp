/*
 * Applies the current language's font to the labels that GetAll finds on the object. It listens
 * for language changes while enabled and catches up with missed ones when enabled again.
 */
#include "kit/ui/localization/MyFontAssetChanger.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "kit/ui/localization/Localization.h"
#include "kit/ui/localization/MyGameAssistant.h"

#include <utility>

namespace Zerith
{

void MyFontAssetChanger::OnChangeLanaguge(Language language)
{
    // An empty curLang equals no language, so the first call always applies the font.
    if (std::exchange(curLang, language) == language)
        return;
    for (const auto& label : object().GetAll<Label>())
        ApplyLanguageFont(*label);
}

void MyFontAssetChanger::OnEnable()
{
    Localization::OnChangeLanaguge().Add(this, &MyFontAssetChanger::OnChangeLanaguge);
    OnChangeLanaguge(Localization::language());
}

void MyFontAssetChanger::OnDisable()
{
    Localization::OnChangeLanaguge().Remove(this);
}

}
