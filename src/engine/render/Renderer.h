#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Tinted.h"

namespace Vantra
{

// Something drawn in the world, with a colour and a material.
class Renderer : public Drawable, public Tinted
{
public:
    // May be null.
    std::shared_ptr<Material> material;

    Color color() const override { return _color; }
    void SetColor(Color value) override { _color = value; }

    void Describe(Fields& fields) override;

protected:
    Paint paint() const { return Paint::Of(_color, material.get()); }

private:
    Color _color = Color::white;
};

}
