/*
 * Sets the container's own preferred height in the layout and describes `root`, under which the
 * elements added to it are placed.
 */
#include "kit/ui/composed/elements/ComposedContainer.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Zerith
{

void ComposedContainer::SetHeight(float height)
{
    layout()->preferredHeight = height;
}

void ComposedContainer::Describe(Fields& fields)
{
    ComposedElement::Describe(fields);
    fields("root", root);
}

}
