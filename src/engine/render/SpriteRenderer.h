#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Vantra
{

class SpriteRenderer final : public Renderer
{
public:
    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> value);

    // Rasterises the sprite ahead for every size it will take, as the main camera shows it now, while the local scale
    // of `animated`, this object or one above it, goes from `lowest` to `highest`. Nothing when that scale is zero.
    void PrepareScales(const Transform& animated, float lowest, float highest) const;
    // For every size it takes drawn through `toPixels` times a scale from `lowest` to `highest`.
    void PrepareScales(const Affine& toPixels, float lowest, float highest) const;

    void Describe(Fields& fields) override;

private:
    void Draw(DrawList& list) override;
    std::optional<Rect> LocalBounds() const override;

    std::shared_ptr<Sprite> _sprite;
};

}
