#pragma once

#include "kit/runtime/content/Behaviour.h"
#include "kit/ui/composed/Page.h"

namespace Zerith
{

// The host of dialogs. It shows one Page at a time; a page shown over another becomes its sub-page.
class ComposedPage : public Behaviour
{
public:
    // A launch method: fills the pool with dialog elements.
    static void PrepareElements();

    static Ref<ComposedPage> ByID(std::string_view composedPageID);
    static Ref<ComposedPage> Any();

    // The parent of the elements.
    Ref<SceneObject> container;
    std::string composedPageID;

    const std::shared_ptr<Page>& currentPage() const { return _currentPage; }
    bool IsShown() const;

    // Each waits for the one before it to finish.
    void Show(std::shared_ptr<Page> page);
    // Goes back to the parent page, or hides the host. Refused, with false, while a panel is moving.
    bool Close();
    // Closes the page with all its parents.
    void Clear();

    void HideElements();
    void RemoveElements();

    void Describe(Fields& fields) override;
    // "Close".
    bool Perform(std::string_view action, const std::string& argument) override;

private:
    void Begin(Coroutine transition);
    Coroutine InTurn(Coroutine transition);
    Coroutine Showing(std::shared_ptr<Page> page);
    Coroutine Closing();
    Coroutine Clearing();
    Coroutine Animate(bool visible);
    bool Holds(const Page& page) const;
    void DropCurrentPage();
    std::vector<Ref<ComposedElement>> Elements() const;

    std::shared_ptr<Page> _currentPage;
    bool inTransition = false;
};

}
