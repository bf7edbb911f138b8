#include "kit/ui/composed/Page.h"

#include "engine/core/Log.h"
#include "kit/runtime/content/AssetManager.h"
#include "kit/ui/composed/ComposedPage.h"

#include <utility>

namespace Zerith
{

void Page::Close()
{
    // A page whose close is refused stays on display as it was last built, no longer refreshed.
    if (_pageManager && _pageManager->currentPage().get() == this)
        _pageManager->Close();
    RemoveRefresh(this);
}

// The host may still be busy with another transition: this page takes no refresh in the meantime either.
void Page::ShowSubPage(std::shared_ptr<Page> page)
{
    enabled = false;
    _pageManager->Show(std::move(page));
}

void Page::Refresh()
{
    Clear();
    isBuilt = true;
    Guarded([this] { Building(); });
    ShowElements();
}

Ref<ComposedElement> Page::Emit(const std::string& name, bool (*isOfKind)(ComposedElement&))
{
    if (!_pageManager)
    {
        Log::Error("Page Manager is not set yet");
        return nullptr;
    }

    const auto isWanted = [&](ComposedElement& element) { return isOfKind(element) && element.object().name == name; };
    auto element = AssetManager::Emit<ComposedElement>(isWanted, _pageManager->context);
    if (!element)
        element = AssetManager::Emit<ComposedElement>(isOfKind, _pageManager->context);
    if (!element)
        throw ContentError("The catalogue has no template for the dialog element " + name);

    if (_pageManager->container)
        element->PlaceUnder(_pageManager->container);
    element->page = this;
    element->OnSetup();
    elements.emplace_back(element);
    return element;
}

// A page that fails half-way still opens with what it has, so that it can be closed.
void Page::Build(const Ref<ComposedPage>& host)
{
    _pageManager = host;
    if (!std::exchange(isBuilt, true))
        Guarded([this] { Building(); });
}

void Page::Show()
{
    RemoveRefresh(this);
    AddRefresh(this);
    ShowElements();
    enabled = true;
}

void Page::Hide()
{
    RemoveRefresh(this);
    for (const auto& element : elements)
    {
        if (element)
            element->object().SetActive(false);
    }
    enabled = false;
}

void Page::Clear()
{
    for (const auto& element : std::exchange(elements, {}))
    {
        if (element)
            element->Kill();
    }
    isBuilt = false;
}

void Page::ShowElements()
{
    for (const auto& element : elements)
    {
        if (element)
            element->object().SetActive(element->IsVisible());
    }
}

}
