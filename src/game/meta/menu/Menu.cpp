/*
 * Connects the buttons of the pages to their actions and controls the processing overlay. Launch
 * runs Bind, which attaches an action to the buttons found under each key; the actions start,
 * restart, resume or end a session, or open pages and URLs. Buttons are looked up afresh on each
 * call, while the processing flag and its panel are kept in one process-wide state.
 */
#include "game/meta/menu/Menu.h"

#include "engine/core/ProcessWide.h"
#include "engine/platform/Application.h"
#include "engine/platform/Config.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Url.h"
#include "game/level/session/LevelSpace.h"
#include "game/level/session/SessionUI.h"
#include "game/meta/menu/SettingsPage.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/ui/behaviours/ButtonBinder.h"
#include "kit/ui/behaviours/ContentAnimator.h"
#include "kit/ui/composed/ComposedPage.h"
#include "kit/ui/pages/UIManager.h"
#include "kit/utilities/math/Saturating.h"
#include "kit/utilities/scene/ObjectTag.h"
#include "services/shell/StoreLinks.h"

#include <fmt/format.h>

namespace Hexpop::Menu
{

namespace
{

struct State
{
    bool processing = false;
    Ref<SceneObject> processingPanel;
};

std::vector<Ref<ButtonBinder>> Buttons(std::string_view key)
{
    return Behaviour::GetAllByID<ButtonBinder>(fmt::format("Bind.{0}", key));
}

void Start()
{
    ContentAnimator::isFirstNextLevel = true;
    LevelSpace::Start();
    // The saturating add holds the count at the largest int instead of overflowing.
    Prefs::SetInt(startCountSaveKey, SaturatingAdd(StartCount(), 1));
    Prefs::Save();
}

void Restart()
{
    ContentAnimator::isFirstNextLevel = true;
    LevelSpace::Restart();
}

Coroutine GoingHome()
{
    // The session is completed first; the menu page opens only when that step has finished.
    co_yield LevelSpace::CompleteSession();
    co_yield SessionUI::OpenPage(SessionUI::menuPage);
}

void Continue()
{
    // Without a current session the press does nothing, and the page stays as it is.
    if (const auto space = LevelSpace::Current())
    {
        UIManager::Instance()->ShowPage(SessionUI::fieldPage);
        space->SetEnabled(true);
    }
}

void OpenStore()
{
    UIManager::Instance()->ShowPage("Upgrade");
    RefreshUI();
}

void Bind()
{
    BindButtons("Start", Start);
    BindButtons("Restart", Restart);
    // It runs globally because it has to outlast the session that it ends.
    BindButtons("Home", [] { GlobalCoroutine::Run(GoingHome()); });
    BindButtons("Continue", Continue);
    BindButtons("Upgrade", OpenStore);
    SetVisisbleButtons("Pause", true);
    BindButtons("Pause", [] { UIManager::Instance()->ShowPage("Pause"); });
    if (Application::platform() == Platform::IOS)
        BindButtons("Leaderboard", [] {});
    BindButtons("Like", OpenAppStorePage);
    BindButtons("Settings", [] { ComposedPage::ByID("Sidebar")->Show(std::make_shared<SettingsPage>()); });
    BindButtons("Help", OpenHelpPopup);
}

}

void Launch()
{
    Bind();
}

int StartCount()
{
    return Prefs::GetInt(startCountSaveKey);
}

void BindButtons(std::string_view key, const std::function<void()>& action)
{
    // A key without buttons is no error: the loop then binds nothing.
    for (const auto& button : Buttons(key))
        button->onClick.Add(action);
}

void SetVisisbleButtons(std::string_view key, bool visible)
{
    for (const auto& button : Buttons(key))
        button->SetActive(visible);
}

bool CanPause()
{
    // With several pause buttons, one inactive button is enough to forbid pausing. With none at
    // all the test is true, since all_of holds for an empty list.
    return std::ranges::all_of(Buttons("Pause"), [](const auto& button) { return button->active(); });
}

bool Processing()
{
    return ProcessWide<State>().processing;
}

void SetProcessing(bool value)
{
    auto& [processing, panel] = ProcessWide<State>();
    // An unchanged value returns early only once the panel is known; until then, a repeated call
    // looks for it again.
    if (panel && value == processing)
        return;

    // The flag is stored before the panel is sought, so Processing gives the right answer even in
    // a scene without the overlay.
    processing = value;
    if (!panel)
        panel = ObjectTag::Get("Processing");
    if (!panel)
        return;

    panel->SetActive(value);
    // The largest index asks for the last place among the siblings, which puts the overlay above
    // them.
    if (value)
        panel->SetSiblingIndex(std::numeric_limits<int>::max());
}

void OpenAppStorePage()
{
    Url::Open(StoreLinks::MarketPage(Application::identifier()));
}

void OpenHelpPopup()
{
    const auto subject = fmt::format("{} v{} Support", Application::productName(), Application::version());
    // The subject contains spaces, which a mailto URL cannot carry unescaped.
    Url::Open(fmt::format("mailto:{}?subject={}&body=", Config::Text("addresses.supportMail"), Url::Escape(subject)));
}

}
