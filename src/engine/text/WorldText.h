#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/Label.h"

namespace Vantra
{

// A text that stands in the world. Its font size is in world units.
class WorldText final : public Renderer, public Label
{
public:
    WorldText();

    // The box that it is set in, centred on the object. A side of zero length sets no limit.
    Vector2 size;

    void Describe(Fields& fields) override;

private:
    Vector2 boxSize() const override { return size; }
    void Draw(DrawList& list) override;
};

}
