/*
 * Finds or adds a row's layout element, and moves rows under a new parent with their local pose
 * reset.
 */
#include "kit/ui/composed/ComposedElement.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Zerith
{

Ref<LayoutElement> ComposedElement::layout() const
{
    return object().GetOrAdd<LayoutElement>();
}

void ComposedElement::PlaceUnder(const Ref<SceneObject>& parent)
{
    object().SetParent(parent, Keep::LocalPose);
    transform().ResetLocal();
}

}
