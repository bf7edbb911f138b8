#pragma once

#include "engine/render/Material.h"
#include "engine/render/Tinted.h"
#include "engine/render/Vertex.h"
#include "engine/ui/RectTransform.h"

namespace Vantra
{

// Something that a canvas draws in its object's rectangle.
class Graphic : public Component, public Tinted
{
public:
    // May be null.
    std::shared_ptr<Material> material;
    // Whether it stops pointers, however transparent it is. Controls catch them without this.
    bool raycastTarget = false;

    Color color() const override { return _color; }
    void SetColor(Color value) override { _color = value; }

    RectTransform& rectTransform() const { return RectTransform::Of(*this); }

    // Replaces `stream` with its triangles in local space, as the object's mesh effects leave them.
    void BuildMesh(VertexStream& stream, const Affine& toPixels);

    void Describe(Fields& fields) override;

protected:
    virtual void Populate(VertexStream& stream, const Rect& rect, const Affine& toPixels) = 0;

private:
    Color _color = Color::white;
};

}
