#pragma once

#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"

#include <span>
#include <vector>

namespace Vantra
{

struct Vertex
{
    Vector2 position;
    Color32 color;
    // A place in the atlas.
    Vector2 uv;
};

inline constexpr Color32 opaqueWhite{255, 255, 255, 255};

// Triangles, three vertices each.
using VertexStream = std::vector<Vertex>;

// `uv` is laid over `rect` corner to corner.
void AppendQuad(VertexStream& stream, const Rect& rect, const Rect& uv, Color32 color, const Affine& pose = {});
// The corners go round the quadrilateral.
void AppendQuad(VertexStream& stream, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

// Multiplies channel by channel. The tint is clamped first.
Color32 Modulate(Color32 color, Color tint);

// The smallest rectangle around `rect` as `pose` places it.
Rect BoundsOf(const Rect& rect, const Affine& pose);
Rect BoundsOf(std::span<const Vertex> vertices, Vector2 Vertex::* attribute = &Vertex::position);
// How much `pose` enlarges things, along the axis that it enlarges more.
float LargestScale(const Affine& pose);

}
