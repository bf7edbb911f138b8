/*
 * Builds a graphic's triangles by letting the subclass populate an emptied stream, then passing it
 * through the object's active mesh effects.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/MeshEffect.h"

namespace Vantra
{

void Graphic::BuildMesh(VertexStream& stream, const Affine& toPixels)
{
    stream.clear();
    Populate(stream, rectTransform().rect(), toPixels);
    // Effects run in component order, each on the previous one's result, so reordering them can
    // change the picture.
    for (const auto& component : object().components())
    {
        auto* const effect = As<MeshEffect>(component.get());
        if (effect && effect->IsActiveAndEnabled())
            effect->ModifyMesh(stream);
    }
}

void Graphic::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("color", _color);
    fields("material", material);
    fields("raycastTarget", raycastTarget);
}

}
