#pragma once

#include "engine/core/Handle.h"
#include "kit/ui/UIRefresh.h"
#include "kit/ui/composed/ComposedElement.h"

namespace Zerith
{

class ComposedPage;

// The content of a dialog. A subclass adds its elements in Building, which runs again on every refresh of the UI.
// Make one with std::make_shared and hand it to a ComposedPage.
class Page : public Object, public IUIRefresh
{
public:
    const Ref<ComposedPage>& pageManager() const { return _pageManager; }
    bool IsBuilt() const { return isBuilt; }

    // Asks the host to close, if this is the page on display, and stops taking part in refreshes at once.
    void Close();
    // Closing `page` comes back to this one.
    void ShowSubPage(std::shared_ptr<Page> page);

    // From the template of that name, or else from any that has a T. Throws when there is none. Before the page has a
    // host it logs an error and gives nothing.
    template <std::derived_from<ComposedElement> T>
    Ref<T> AddElement(const std::string& name = TypeName(typeid(T)))
    {
        return Emit(name, [](ComposedElement& element) { return dynamic_cast<T*>(&element) != nullptr; })
            .template As<T>();
    }

    template <std::derived_from<ComposedElement> T>
    Ref<T> AddElementWithSuffix(const std::string& suffix)
    {
        return AddElement<T>(TypeName(typeid(T)) + suffix);
    }

    bool IsRefreshEnabled() const override { return enabled; }
    void Refresh() override;

protected:
    virtual void Building() = 0;

private:
    friend class ComposedPage;

    Ref<ComposedElement> Emit(const std::string& name, bool (*isOfKind)(ComposedElement&));
    void Build(const Ref<ComposedPage>& host);
    void Show();
    void Hide();
    void Clear();
    void ShowElements();

    Ref<ComposedPage> _pageManager;
    std::vector<Handle<ComposedElement>> elements;
    std::shared_ptr<Page> parentPage;
    bool enabled = false;
    bool isBuilt = false;
};

}
