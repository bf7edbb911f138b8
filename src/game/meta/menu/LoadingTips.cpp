/*
 * Draws random tips for the loading page's label. Initialize subscribes to page changes and draws
 * one tip at once; each later showing of the loading page draws again, and may repeat the last
 * tip. GetKeys lists the keys of the same number range.
 */
#include "game/meta/menu/LoadingTips.h"

#include "engine/text/Label.h"
#include "game/Game.h"
#include "game/level/session/SessionUI.h"
#include "kit/ui/localization/Localization.h"
#include "kit/ui/localization/MyGameAssistant.h"
#include "kit/ui/pages/UIManager.h"
#include "kit/utilities/random/ZRandom.h"
#include "kit/utilities/scene/ObjectTag.h"

#include <fmt/format.h>

namespace Hexpop::LoadingTips
{

namespace
{

// DrawTip and GetKeys share this range, so every number in it needs a localized text.
constexpr IntRange tipNumbers{1, 9};

std::string TipKey(int number)
{
    return fmt::format("Pages/Loading/Tips/{0}", number);
}

void DrawTip()
{
    if (const auto label = ObjectTag::Get<Label>("Loading.Tips"))
        WriteText(*label, Localization::Get(TipKey(ZRandom::main().Range(tipNumbers))));
}

void OnShowPage(const UIManager::Page& page)
{
    if (page.name == SessionUI::loadingPage)
        DrawTip();
}

}

void Initialize()
{
    UIManager::onShowPage().Add(OnShowPage);
    DrawTip();
}

std::vector<std::string> GetKeys()
{
    std::vector<std::string> keys;
    for (const int number : tipNumbers)
        keys.push_back(TipKey(number));
    return keys;
}

}
