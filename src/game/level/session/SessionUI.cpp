/*
 * Shows pages in turn with the panel animations, and writes texts to labels found by their tag.
 */
#include "game/level/session/SessionUI.h"

#include "engine/text/Label.h"
#include "kit/ui/localization/MyGameAssistant.h"
#include "kit/ui/pages/UIManager.h"
#include "kit/ui/pages/UIPanel.h"
#include "kit/utilities/scene/ObjectTag.h"

namespace Hexpop::SessionUI
{

Coroutine OpenPage(std::string name)
{
    while (UIPanel::uiAnimation() > 0)
        co_yield nextFrame;
    UIManager::Instance()->ShowPage(name);
    co_yield UIManager::WaitAnimation();
}

Coroutine OpenDefaultPage()
{
    const UIManager::Page* const page = UIManager::Instance()->GetDefaultPage();
    // Without a default page the caller gets an empty coroutine instead of one that ends at once.
    return page ? OpenPage(page->name) : nullptr;
}

void Write(std::string_view tag, std::string text)
{
    if (const auto label = ObjectTag::Get<Label>(tag))
        WriteText(*label, std::move(text));
}

}
