/*
 * Recolours every vertex by blending from the unlit colour to white by its red channel, then
 * scales alpha by the given one.
 */
#include "game/meta/upgrades/StarTint.h"

namespace Hexpop
{

void StarTint::ModifyMesh(VertexStream& mesh)
{
    for (Vertex& vertex : mesh)
    {
        const Color given = vertex.color.ToColor();
        vertex.color = Color32::From(Lerp(unlitColor, Color::white, given.r) * Color::white.WithAlpha(given.a));
    }
}

void StarTint::Describe(Fields& fields)
{
    MeshEffect::Describe(fields);
    fields("unlitColor", unlitColor);
}

}
