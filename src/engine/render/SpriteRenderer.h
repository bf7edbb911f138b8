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

    void Describe(Fields& fields) override;

private:
    void Draw(DrawList& list) override;
    std::optional<Rect> LocalBounds() const override;

    std::shared_ptr<Sprite> _sprite;
};

}
