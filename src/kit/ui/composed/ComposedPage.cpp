/*
 * Hosts a stack of pages, linked from the current one through `parentPage`. Show, Close and Clear
 * each queue a transition, and `inTransition` lets one run at a time. A transition hides the host,
 * changes the stack while it is hidden, and then shows it again if a page is left to show.
 */
#include "kit/ui/composed/ComposedPage.h"

#include "engine/scene/SceneObject.h"
#include "kit/runtime/content/AssetManager.h"
#include "kit/runtime/content/Reserve.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/ui/pages/UIPanel.h"

#include <limits>
#include <utility>

namespace Zerith
{

void ComposedPage::PrepareElements()
{
    constexpr int copiesOfEach = 3;
    for (const auto& element : AssetManager::GetPrefabList<ComposedElement>())
        Reserve::Prepare(element, copiesOfEach);
}

Ref<ComposedPage> ComposedPage::ByID(std::string_view composedPageID)
{
    const auto hosts = FindAll<ComposedPage>([&](const auto& host) { return host.composedPageID == composedPageID; });
    // The last match wins. An empty ID finds nothing, even where hosts without an ID exist.
    return hosts.empty() || composedPageID.empty() ? nullptr : hosts.back();
}

Ref<ComposedPage> ComposedPage::Any()
{
    return Find<ComposedPage>([](const auto& host) { return !host.composedPageID.empty(); });
}

bool ComposedPage::IsShown() const
{
    return object().activeSelf();
}

void ComposedPage::Show(std::shared_ptr<Page> page)
{
    Begin(Showing(std::move(page)));
}

bool ComposedPage::Close()
{
    // A close asked for while another transition ends waits for it in turn.
    if (UIPanel::uiAnimation() > 0)
        return false;
    // True means that the closing has been queued, not that it is done.
    Begin(Closing());
    return true;
}

void ComposedPage::Clear()
{
    Begin(Clearing());
}

void ComposedPage::HideElements()
{
    for (const auto& element : Elements())
        element->object().SetActive(false);
}

void ComposedPage::RemoveElements()
{
    for (const auto& element : Elements())
        element->Kill();
}

void ComposedPage::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields("container", container);
    fields("composedPageID", composedPageID);
}

bool ComposedPage::Perform(std::string_view action, const std::string& argument)
{
    if (action != "Close")
        return Behaviour::Perform(action, argument);
    Close();
    return true;
}

void ComposedPage::Begin(Coroutine transition)
{
    // Run by GlobalCoroutine rather than by this component, whose object Animate may switch off
    // midway.
    GlobalCoroutine::Run(InTurn(std::move(transition)));
}

// Overlapping transitions would make a page the parent of the next one while it is being closed.
Coroutine ComposedPage::InTurn(Coroutine transition)
{
    // Nothing yields between the test and setting the flag, so two waiting transitions cannot both
    // get through.
    while (inTransition)
        co_yield nextFrame;
    inTransition = true;
    co_yield transition;
    inTransition = false;
}

Coroutine ComposedPage::Showing(std::shared_ptr<Page> page)
{
    // Decided before Animate, which without a panel deactivates the object and would make IsShown
    // false. `page` must not be null.
    const bool isSubPage = IsShown() && !Holds(*page) && _currentPage;
    // A refresh while the host fades would otherwise rebuild and show the covered page's elements.
    if (isSubPage)
    {
        page->parentPage = _currentPage;
        _currentPage->enabled = false;
    }
    co_yield Animate(false);

    if (isSubPage)
        _currentPage->Hide();
    else
    {
        // Going back to a page that is already held drops those above it: with A under B under C,
        // showing A drops C, then B. A page not held, on a hidden host, drops them all.
        while (_currentPage && _currentPage != page)
            DropCurrentPage();
    }

    HideElements();
    _currentPage = page;
    page->Build(this);
    page->Show();
    object().SetSiblingIndex(std::numeric_limits<int>::max());
    co_yield Animate(true);
}

Coroutine ComposedPage::Closing()
{
    co_yield Animate(false);
    if (_currentPage)
        DropCurrentPage();
    if (!_currentPage)
    {
        RemoveElements();
        co_return;
    }

    // The parent was only hidden, so it is shown and refreshed instead of built, as the game's
    // state may have changed meanwhile.
    _currentPage->Show();
    _currentPage->Refresh();
    co_yield Animate(true);
}

Coroutine ComposedPage::Clearing()
{
    if (_currentPage)
        co_yield Animate(false);
    while (_currentPage)
        DropCurrentPage();
    RemoveElements();
}

Coroutine ComposedPage::Animate(bool visible)
{
    const auto uiPanel = object().Get<UIPanel>();
    if (uiPanel)
        uiPanel->SetVisible(visible);
    else
        object().SetActive(visible);
    // Without a panel the switch is immediate, and there is nothing to wait for.
    while (uiPanel && uiPanel->isPlaying())
        co_yield nextFrame;
}

bool ComposedPage::Holds(const Page& page) const
{
    const Page* held = _currentPage.get();
    while (held && held != &page)
        held = held->parentPage.get();
    return held != nullptr;
}

void ComposedPage::DropCurrentPage()
{
    // Needs a current page. The local reference keeps it alive while `_currentPage` moves to the
    // parent. Taking the link out of the dropped page keeps it from bringing old parents along
    // when shown again.
    const auto dropped = _currentPage;
    dropped->Clear();
    dropped->Hide();
    _currentPage = std::exchange(dropped->parentPage, nullptr);
}

std::vector<Ref<ComposedElement>> ComposedPage::Elements() const
{
    // A list of its own, so that RemoveElements does not walk the container's children while
    // killing them. Only direct children count, and a missing container gives an empty list.
    std::vector<Ref<ComposedElement>> elements;
    for (const auto& child : container ? container->children() : SceneObject::List())
    {
        if (const auto element = child->Get<ComposedElement>())
            elements.push_back(element);
    }
    return elements;
}

}
