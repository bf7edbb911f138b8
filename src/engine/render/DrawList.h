#pragma once

#include "engine/render/Material.h"
#include "engine/render/Vertex.h"

namespace Vantra
{

class Sprite;

// A colour with a material's tint worked in, and the way it is blended.
struct Paint
{
    Color color = Color::white;
    Blend blend = Blend::Alpha;

    // The material may be null.
    static Paint Of(Color color, const Material* material);
};

// The triangles of one picture, back to front, in pixels from its bottom left corner. Making one needs no device.
class DrawList
{
public:
    // One draw call.
    struct Batch
    {
        Blend blend = Blend::Alpha;
        std::size_t first = 0;
    };

    // Empties the list and keeps its memory, unless the last picture needed less than a quarter of it: one crowded
    // moment should not hold on to it for good.
    void Begin(Vector2 size, const Affine& worldToPixels = {});

    const Rect& viewport() const { return _viewport; }
    const Affine& worldToPixels() const { return _worldToPixels; }

    void AddSprite(const Sprite& sprite, const Affine& localToWorld, const Paint& paint);
    // Vertices with atlas coordinates. They are tinted, and cut to `clip`, which is in pixels.
    void Add(std::span<const Vertex> triangles, const Affine& toPixels, const Paint& paint, const Rect& clip);
    // Vertices whose coordinates run from 0 to 1 over `texture`, and beyond if it repeats. Null gives a flat fill.
    void AddTextured(std::span<const Vertex> triangles, const Sprite* texture, const Affine& localToWorld,
                     const Paint& paint);

    const VertexStream& vertices() const { return _vertices; }
    const std::vector<Batch>& batches() const { return _batches; }

private:
    void UseBlend(Blend blend);

    Rect _viewport;
    Affine _worldToPixels;
    VertexStream _vertices;
    std::vector<Batch> _batches;
};

}
