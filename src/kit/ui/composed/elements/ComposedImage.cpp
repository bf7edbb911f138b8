/*
 * Passes sprite, tint, material and height on to the image and its layout element.
 */
#include "kit/ui/composed/elements/ComposedImage.h"

#include "engine/ui/Image.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Zerith
{

void ComposedImage::SetSprite(std::shared_ptr<Sprite> sprite)
{
    image->SetSprite(std::move(sprite));
    // Must follow the new sprite, since SetColor looks at it: a null sprite ends up clear, any
    // other white.
    SetColor(Color::white);
}

void ComposedImage::SetColor(Color color)
{
    // A colour given before the sprite is not remembered.
    image->SetColor(image->sprite() ? color : Color::clear);
}

void ComposedImage::SetHeight(float height)
{
    layout()->preferredHeight = height;
}

void ComposedImage::SetMaterial(std::shared_ptr<Material> material)
{
    image->material = std::move(material);
}

void ComposedImage::Describe(Fields& fields)
{
    ComposedElement::Describe(fields);
    fields("image", image);
}

}
