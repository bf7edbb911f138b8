#pragma once

#include "kit/ui/composed/ComposedElement.h"

namespace Vantra
{
class Image;
class Material;
class Sprite;
}

namespace Zerith
{

// A picture.
class ComposedImage : public ComposedElement
{
public:
    // Also takes any tint off.
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Without a sprite the image stays transparent.
    void SetColor(Color color);
    void SetHeight(float height);
    void SetMaterial(std::shared_ptr<Material> material);

    void Describe(Fields& fields) override;

private:
    Ref<Image> image;
};

}
