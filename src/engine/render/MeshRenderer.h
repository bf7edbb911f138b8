#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Vantra
{

// Draws the mesh of the object's MeshFilter.
class MeshRenderer final : public Renderer
{
public:
    // Null gives a flat fill.
    std::shared_ptr<Sprite> texture;

    void Describe(Fields& fields) override;

private:
    void Draw(DrawList& list) override;

    VertexStream stream;
};

}
