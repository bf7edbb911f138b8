#pragma once

#include "engine/ui/MeshEffect.h"

namespace Vantra
{

// Draws a shifted copy of the graphic behind it, in another colour.
class Shadow : public MeshEffect
{
public:
    Color effectColor = Color::black.WithAlpha(0.5f);
    Vector2 effectDistance{1, -1};

    void ModifyMesh(VertexStream& mesh) override;
    void Describe(Fields& fields) override;

protected:
    // Turns the vertices from `start` up to `end` into the copy, and appends them as they were.
    static void ApplyShadow(VertexStream& mesh, Color32 color, std::size_t start, std::size_t end, Vector2 offset);
};

}
