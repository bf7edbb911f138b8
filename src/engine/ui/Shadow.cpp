/*
 * Gives a graphic its shadow by doubling its vertices.
 */
#include "engine/ui/Shadow.h"

namespace Vantra
{

void Shadow::ModifyMesh(VertexStream& mesh)
{
    ApplyShadow(mesh, Color32::From(effectColor), 0, mesh.size(), effectDistance);
}

void Shadow::Describe(Fields& fields)
{
    MeshEffect::Describe(fields);
    fields("effectColor", effectColor);
    fields("effectDistance", effectDistance);
}

void Shadow::ApplyShadow(VertexStream& mesh, Color32 color, std::size_t start, std::size_t end, Vector2 offset)
{
    // `end` is a copy, so the appended originals are not visited. Coming later in the stream, they
    // cover the shadow.
    for (std::size_t i = start; i < end; ++i)
    {
        // Copied by value, since push_back may move the storage.
        const Vertex original = mesh.at(i);
        mesh.push_back(original);
        // It fades with the graphic.
        const auto alpha = static_cast<std::uint8_t>(color.a * original.color.a / 255);
        mesh[i] = {original.position + offset, {color.r, color.g, color.b, alpha}, original.uv};
    }
}

}
