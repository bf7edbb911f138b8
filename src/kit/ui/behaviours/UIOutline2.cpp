/*
 * Calls ApplyShadow once per side, with offsets spread evenly around a circle.
 */
#include "kit/ui/behaviours/UIOutline2.h"

namespace Zerith
{

void UIOutline2::ModifyMesh(VertexStream& mesh)
{
    if (!IsActiveAndEnabled())
        return;

    const std::size_t count = mesh.size();
    for (int side = 0; side < sides; ++side)
    {
        // With 9 sides the directions lie 40 degrees apart, from 0 to 320; zero sides add nothing.
        const Vector2 direction = Vector2::FromAngle(360.f * static_cast<float>(side) / static_cast<float>(sides));
        ApplyShadow(mesh, Color32::From(effectColor), mesh.size() - count, mesh.size(),
                    effectDistance + direction * outlineSize);
    }
}

void UIOutline2::Describe(Fields& fields)
{
    Shadow::Describe(fields);
    fields("outlineSize", outlineSize);
    fields("sides", sides);
}

}
