/*
 * Shows one page at a time by switching panels on and off, and records each page in a history for
 * stepping back. Start or the first page shown runs Initialize, which gathers the panels and
 * creates the UI coroutine thread and the fallback camera. Page changes pass through the private
 * ShowPage, which also refreshes the UI, raises onShowPage and starts easing the time scale.
 * Independently, SpaceCamera events rebind the tagged canvases, and Update watches the screen
 * size.
 */
#include "kit/ui/pages/UIManager.h"

#include "engine/core/ProcessWide.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "kit/runtime/content/AssetManager.h"
#include "kit/runtime/diagnostics/ConsoleText.h"
#include "kit/runtime/routines/CoroutineThread.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/runtime/spaces/SpaceCamera.h"
#include "kit/ui/pages/UIPanel.h"
#include "kit/utilities/scene/ObjectTag.h"
#include "kit/utilities/text/Strings.h"

#include <algorithm>
#include <utility>

namespace Zerith
{

namespace
{

constexpr std::size_t maxHistory = 100;
// The time scale covers this many times its distance from the target in a second, and snaps when it is close.
constexpr float timeScaleRate = 3;
constexpr float timeScaleSnap = 0.005f;

struct Events
{
    Event<> onScreenResize;
    Event<const UIManager::Page&> onShowPage;
};

std::string ToUpper(std::string_view tag)
{
    std::string upper(tag);
    // Converts only the letters a to z; other bytes pass through unchanged.
    std::ranges::transform(upper, upper.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
    return upper;
}

bool Holds(const std::vector<Ref<UIPanel>>& panels, const Ref<UIPanel>& panel)
{
    return std::ranges::find(panels, panel) != panels.end();
}

std::vector<Ref<Canvas>> BoundCanvases()
{
    return ObjectTag::GetAll<Canvas>("SetUICamera");
}

}

// Must run before HasTag, which compares with tags in this form. " menu " becomes "MENU".
void UIManager::Page::Initialize()
{
    for (std::string& tag : tags)
        tag = ToUpper(Trim(tag));
}

bool UIManager::Page::HasTag(std::string_view tag) const
{
    // The tag asked for is put in upper case but not trimmed.
    return std::ranges::find(tags, ToUpper(tag)) != tags.end();
}

void UIManager::Page::Describe(Fields& fields)
{
    fields("ID", ID);
    fields("name", name);
    fields("panels", panels);
    fields("ignoring_panels", ignoring_panels);
    fields("tags", tags);
    fields("default_page", default_page);
    fields("setTimeScale", setTimeScale);
    fields("timeScale", timeScale);
}

Event<>& UIManager::onScreenResize()
{
    return ProcessWide<Events>().onScreenResize;
}

Event<const UIManager::Page&>& UIManager::onShowPage()
{
    return ProcessWide<Events>().onShowPage;
}

Coroutine UIManager::WaitAnimation()
{
    while (UIPanel::uiAnimation() > 0)
        co_yield nextFrame;
}

QuickCommandTable UIManager::Commands()
{
    return {{"ui show", "MainMenu", "Show 'MainMenu' page", &UIManager::ShowPageCommand}};
}

std::string UIManager::ShowPageCommand(std::string pageName)
{
    // Checked here because ShowPage ignores an unknown name without a word.
    if (!Instance()->FindPage(pageName))
        return ConsoleText::Error("There is no page named " + pageName);
    Instance()->ShowPage(pageName);
    return ConsoleText::Success("Success!");
}

void UIManager::ShowPage(std::string_view page_name, bool immediate)
{
    if (const Page* page = FindPage(page_name))
        ShowPage(*page, immediate);
}

void UIManager::ShowDefaultPage(bool immediate)
{
    if (const Page* page = GetDefaultPage())
        ShowPage(*page, immediate);
}

void UIManager::ShowPreviousPage()
{
    // ShowPage would drop the change while a panel moves, yet the two removals below would still
    // happen, so the same condition is tested first.
    if (UIPanel::uiAnimation() > 0 || history.size() < 2)
        return;

    // Shown as any page is, which appends it, and then the step back takes off that entry and the one it left.
    ShowPage(*history[history.size() - 2], false);
    // From A, B the call above makes A, B, A, and the removals leave A.
    history.pop_back();
    history.pop_back();
}

void UIManager::ShowPage(const Page& page, bool immediate)
{
    Initialize();
    // Pages are compared by address. Showing the current page again does nothing, so the history
    // never holds the same page twice in a row.
    if (UIPanel::uiAnimation() > 0 || (!history.empty() && history.back() == &page))
        return;

    // The history points into _pages, so that vector must not be resized or reordered once a page
    // has been shown.
    history.push_back(&page);
    if (history.size() > maxHistory)
        history.pop_front();

    std::erase_if(panels, [](const auto& panel) { return !panel; });
    // Iterates over a copy, so a change to the list during SetVisible cannot invalidate the loop.
    for (const auto& panel : std::vector(panels))
    {
        // Freezing only prevents hiding: a frozen panel that belongs to the page is still shown.
        if (Holds(page.panels, panel))
            panel->SetVisible(true, immediate);
        else if (!Holds(page.ignoring_panels, panel) && !panel->freez)
            panel->SetVisible(false, immediate);
    }

    RefreshUI();
    onShowPage().Invoke(page);

    if (page.setTimeScale)
    {
        // Set before queueing, so an easing already under way turns to the new target at once. A
        // page without setTimeScale leaves the target as it was.
        targetTimeScale = page.timeScale;
        thread->AddInQueue(ChangeTimeScaleSmooth());
    }
}

const UIManager::Page* UIManager::FindPage(std::string_view page_name) const
{
    // Of pages with the same name, the first wins. The pointer refers into _pages.
    const auto found = std::ranges::find(_pages, page_name, &Page::name);
    return found == _pages.end() ? nullptr : &*found;
}

const UIManager::Page* UIManager::GetDefaultPage() const
{
    const auto found = std::ranges::find_if(_pages, &Page::default_page);
    return found == _pages.end() ? nullptr : &*found;
}

const UIManager::Page* UIManager::GetCurrentPage() const
{
    // Null when nothing has been shown and no page is marked as default.
    return history.empty() ? GetDefaultPage() : history.back();
}

bool UIManager::IsCurrentPage(std::string_view page_name) const
{
    const Page* page = GetCurrentPage();
    return page && page->name == page_name;
}

void UIManager::FreezPanel(std::string_view panel_name, bool value)
{
    if (const auto panel = FindPanel(panel_name))
        panel->freez = value;
}

void UIManager::SetPanelVisible(std::string_view panel_name, bool visible, bool immediate)
{
    if (const auto panel = FindPanel(panel_name))
        panel->SetVisible(visible, immediate);
}

void UIManager::HideAll(bool immediate)
{
    // Hides frozen panels too. The history is untouched, so the last page shown remains the
    // current one.
    for (const auto& panel : std::vector(panels))
    {
        if (panel)
            panel->SetVisible(false, immediate);
    }
}

Ref<UIPanel> UIManager::FindPanel(std::string_view panel_name)
{
    const auto found =
        std::ranges::find_if(panels, [&](const auto& panel) { return panel && panel->object().name == panel_name; });
    return found == panels.end() ? nullptr : *found;
}

void UIManager::SetUICamera(const Ref<Camera>& cam)
{
    // A null camera selects the manager's own.
    const Ref<Camera> chosen = cam ? cam : defaultUICamera;
    for (const auto& canvas : BoundCanvases())
        canvas->worldCamera = chosen;
    // The manager's camera is active only while it is the chosen one.
    if (defaultUICamera)
        defaultUICamera->object().SetActive(chosen == defaultUICamera);
}

void UIManager::RemoveUICamera(const Ref<Camera>& cam)
{
    if (cam == nullptr)
        return;

    bool defaultIsUsed = false;
    for (const auto& canvas : BoundCanvases())
    {
        // Only canvases still bound to this camera fall back. If a second camera was set before
        // the first is removed, they stay with the second.
        if (canvas->worldCamera == cam)
            canvas->worldCamera = defaultUICamera;
        // A single canvas on the default camera is enough to keep it active.
        defaultIsUsed |= canvas->worldCamera == defaultUICamera;
    }
    if (defaultUICamera)
        defaultUICamera->object().SetActive(defaultIsUsed);
}

void UIManager::Describe(Fields& fields)
{
    SceneComponentAssistant::Describe(fields);
    fields("UImodules", UImodules);
    fields("showDefaultPage", showDefaultPage);
    fields("pages", _pages);
}

bool UIManager::Perform(std::string_view action, const std::string& argument)
{
    if (action == "ShowPage")
        ShowPage(argument);
    else if (action == "ShowPreviousPage")
        ShowPreviousPage();
    else
        return SceneComponentAssistant::Perform(action, argument);
    return true;
}

void UIManager::Awake()
{
    SceneComponentAssistant::Awake();
    std::ranges::for_each(_pages, &Page::Initialize);
    // Recorded here so that the first Update does not report a resize.
    screenSize = Screen::size();
    SpaceCamera::onSwitched().Add(this, [this](const Ref<Camera>& cam, bool on) {
        if (on)
            SetUICamera(cam);
        else
            RemoveUICamera(cam);
    });
}

void UIManager::OnDestroy()
{
    // The events belong to the process, not to this object, so the subscribers of both are dropped
    // with the manager.
    ProcessWide<Events>() = {};
    SceneComponentAssistant::OnDestroy();
}

void UIManager::Update()
{
    // Compares the previous size with the present one while storing the latter, so each change is
    // reported once.
    if (std::exchange(screenSize, Screen::size()) != Screen::size())
        onScreenResize().Invoke();
}

void UIManager::Initialize()
{
    // Set at once because ShowDefaultPage below comes back here through ShowPage.
    if (std::exchange(isInitialized, true))
        return;

    // Needed before any page is shown, since ShowPage queues the easing on it.
    thread = std::make_shared<CoroutineThread>("UI");
    GlobalCoroutine::Run(thread);

    panels = object().GetAllInChildren<UIPanel>(Inactive::Include);
    for (const auto& module : UImodules)
    {
        // The manager's own object is skipped because its panels are already listed.
        if (module && module != &object())
            std::ranges::move(module->GetAllInChildren<UIPanel>(Inactive::Include), std::back_inserter(panels));
    }
    // Everything starts inactive, since UIPanel::SetVisible ignores a panel already in the wanted
    // state and would skip its show clip and sound.
    for (const auto& panel : panels)
        panel->object().SetActive(false);

    if (showDefaultPage)
        ShowDefaultPage();

    defaultUICamera = AssetManager::Create<Camera>();
    if (defaultUICamera)
    {
        defaultUICamera->object().name = "DefaultUICamera";
        SetUICamera(defaultUICamera);
    }
}

// The target is read anew at each step, so a page shown meanwhile redirects the easing.
Coroutine UIManager::ChangeTimeScaleSmooth()
{
    const auto distance = [this] { return std::max(targetTimeScale, 0.f) - Time::timeScale(); };
    while (std::abs(distance()) > timeScaleSnap)
    {
        // Unscaled time keeps this moving when the time scale is 0. From 1 towards 0 with a frame
        // of 0.1 seconds, the first step gives 1 - 0.1 * 1 * 3 = 0.7 and the second 0.49.
        Time::SetTimeScale(Time::timeScale() + Time::unscaledDeltaTime() * distance() * timeScaleRate);
        co_yield nextFrame;
    }
    Time::SetTimeScale(targetTimeScale);
}

}
