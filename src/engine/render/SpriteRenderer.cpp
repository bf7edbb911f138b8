#include "engine/render/SpriteRenderer.h"

namespace Vantra
{

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> value)
{
    _sprite = std::move(value);
    InvalidateBounds();
}

void SpriteRenderer::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields("sprite", _sprite);
}

void SpriteRenderer::Draw(DrawList& list)
{
    if (_sprite && color().a > 0)
        list.AddSprite(*_sprite, transform().LocalToWorld(), paint());
}

std::optional<Rect> SpriteRenderer::LocalBounds() const
{
    return _sprite ? _sprite->bounds() : Rect();
}

}
