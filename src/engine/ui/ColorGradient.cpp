/*
 * Tints each vertex by how far it lies along a heading, measured between the mesh's own extremes.
 */
#include "engine/ui/ColorGradient.h"

#include <algorithm>

namespace Vantra
{

void ColorGradient::ModifyMesh(VertexStream& mesh)
{
    if (mesh.empty())
        return;
    const Vector2 heading = Vector2::FromAngle(direction);
    // Heading downward, a mesh from y = 0 to 10 has depths 0 to -10, so its top edge gets
    // startColor.
    const auto depth = [heading](const Vertex& vertex) { return Dot(vertex.position, heading); };
    const auto [first, last] = std::ranges::minmax(mesh, {}, depth);
    for (Vertex& vertex : mesh)
    {
        const float along = InverseLerp(depth(first), depth(last), depth(vertex));
        vertex.color = Modulate(vertex.color, Lerp(startColor, endColor, along));
    }
}

void ColorGradient::Describe(Fields& fields)
{
    MeshEffect::Describe(fields);
    fields("startColor", startColor);
    fields("endColor", endColor);
    fields("direction", direction);
}

}
