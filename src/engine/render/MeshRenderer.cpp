/*
 * Turns the filter's indexed mesh into a flat stream of vertices, three to a triangle, and adds it
 * to the draw list in one call.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"

#include <algorithm>

namespace Vantra
{

void MeshRenderer::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields("texture", texture);
}

void MeshRenderer::Draw(DrawList& list)
{
    const MeshFilter* const filter = object().Peek<MeshFilter>();
    if (!filter || !filter->mesh)
        return;

    const Mesh& mesh = *filter->mesh;
    const auto isVertex = [&mesh](int index) { return index >= 0 && index < std::ssize(mesh.vertices); };
    stream.clear();
    // One or two leftover indices are ignored: seven give two triangles.
    for (std::size_t first = 0; first + 3 <= mesh.triangles.size(); first += 3)
    {
        const auto corners = std::span(mesh.triangles).subspan(first, 3);
        if (!std::ranges::all_of(corners, isVertex))
            continue;
        // Vertices without a uv take (0, 0). White leaves the colouring to paint().
        for (const int i : corners)
            stream.push_back({mesh.vertices[i], opaqueWhite, i < std::ssize(mesh.uvs) ? mesh.uvs[i] : Vector2()});
    }
    list.AddTextured(stream, texture.get(), transform().LocalToWorld(), paint());
}

}
