#pragma once

#include "kit/runtime/content/ContextedBehaviour.h"

namespace Vantra
{
class LayoutElement;
}

namespace Zerith
{

class Page;

// A row of a composed dialog. Its template in the catalogue is named after its class.
class ComposedElement : public ContextedBehaviour
{
public:
    Ref<Page> page;

    Ref<LayoutElement> layout() const;

    // The element has been added to `page`.
    virtual void OnSetup() {}
    virtual bool IsVisible() const { return true; }

    // Moves it to the end of `parent`, with no offset, turn or scale of its own.
    void PlaceUnder(const Ref<SceneObject>& parent);
};

// Calls a handler if it is set. The call may rebuild the page, and so replace the handler while it runs.
template <class Handler, class... Args>
void Notify(Handler handler, const Args&... args)
{
    if (handler)
        handler(args...);
}

}
