/*
 * A container adds elements through its page and then moves them under its own root, so it needs
 * `page` to be set first.
 */
#pragma once

#include "kit/ui/composed/ComposedElement.h"
#include "kit/ui/composed/Page.h"

namespace Zerith
{

// Holds other elements in a layout of its own.
class ComposedContainer : public ComposedElement
{
public:
    void SetHeight(float height);

    template <std::derived_from<ComposedElement> T>
    Ref<T> AddElement(const std::string& name = TypeName(typeid(T)))
    {
        // The page keeps the element in its list, so it is shown, hidden and killed along with the
        // page.
        const Ref<T> element = page->AddElement<T>(name);
        element->PlaceUnder(root);
        return element;
    }

    template <std::derived_from<ComposedElement> T>
    Ref<T> AddElementWithSuffix(const std::string& suffix)
    {
        return AddElement<T>(TypeName(typeid(T)) + suffix);
    }

    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> root;
};

}
