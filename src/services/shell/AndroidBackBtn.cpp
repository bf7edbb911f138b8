/*
 * Keeps one process-wide list of the enabled back buttons and lets its last entry answer the
 * Escape key. OnEnable and OnDisable maintain the list, while the Update of each button polls the
 * key and compares itself with the end of the list. A press then either navigates through
 * UIManager or raises a click on the button.
 */
#include "services/shell/AndroidBackBtn.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "kit/ui/behaviours/ButtonBinder.h"
#include "kit/ui/pages/UIManager.h"
#include "kit/ui/pages/UIPanel.h"

#include <algorithm>

namespace Hexpop
{

namespace
{

struct BackButtons
{
    // The enabled ones. The last has the key.
    std::vector<Ref<AndroidBackBtn>> lList;
    // Acting changes the list, and the same press must not reach the button that is last afterwards.
    std::optional<std::uint64_t> lastActedFrame;
};

}

void AndroidBackBtn::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("isShowPreviousPage", isShowPreviousPage);
    fields("pageName", pageName);
    fields("abovePages", abovePages);
}

void AndroidBackBtn::OnEnable()
{
    auto& lList = ProcessWide<BackButtons>().lList;
    // Buttons with abovePages stay together at the end. An ordinary one goes in before the first
    // of them: [A, B, Top] and a new C give [A, B, C, Top], so Top still has the key.
    const auto staysAhead = [this](const auto& other) { return other->abovePages && !abovePages; };
    lList.emplace(std::ranges::find_if(lList, staysAhead), this);
}

void AndroidBackBtn::OnDisable()
{
    std::erase(ProcessWide<BackButtons>().lList, this);
}

void AndroidBackBtn::Start()
{
    if (Navigates())
        button->onClick.Add(this, &AndroidBackBtn::Navigate);
}

void AndroidBackBtn::Update()
{
    if (!Input::WasPressed(Key::Escape))
        return;
    Log::Info("{}AndroidBackButton        ~~~~  ", object().name);

    auto& [lList, lastActedFrame] = ProcessWide<BackButtons>();
    // Calling back() relies on this button being in the list, which OnEnable sees to.
    if (UIPanel::uiAnimation() > 0 || lList.back() != this || lastActedFrame == Time::frameCount())
        return;
    lastActedFrame = Time::frameCount();

    // A binder answers its own clicks, and stays silent while the input is locked.
    if (Navigates() || !object().Get<ButtonBinder>())
        PlayClickFeedback(object());
    if (Navigates())
        Navigate();
    else
    {
        Log::Info("{} is clicked", object().name);
        button->onClick();
    }
}

void AndroidBackBtn::Navigate() const
{
    // Checked again because a click gets here without passing through Update.
    if (UIPanel::uiAnimation() > 0)
        return;
    if (isShowPreviousPage)
        UIManager::Instance()->ShowPreviousPage();
    else
        UIManager::Instance()->ShowPage(pageName);
    Log::Info("{} shows {}", object().name, isShowPreviousPage ? "the previous page" : pageName);
}

}
