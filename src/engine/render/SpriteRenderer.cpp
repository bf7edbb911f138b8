/*
 * Draws one sprite at its object's pose, and turns ranges of animated scale into the scales that
 * Sprite rasterises ahead.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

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

void SpriteRenderer::PrepareScales(const Transform& animated, float lowest, float highest) const
{
    const Ref<Camera> camera = Camera::Main();
    const Vector2 scale = animated.localScale();
    // The pose below already contains this scale, so the range is divided by it. If the scale is
    // 0.5 now and runs from 0.5 to 2, the factors are 1 to 4.
    const float present = std::max(std::abs(scale.x), std::abs(scale.y));
    if (!_sprite || !camera || present <= 0)
        return;
    const Affine toPixels = camera->PixelsToWorld(Screen::size()).Inverse() * transform().LocalToWorld();
    PrepareScales(toPixels, lowest / present, highest / present);
}

void SpriteRenderer::PrepareScales(const Affine& toPixels, float lowest, float highest) const
{
    if (!_sprite)
        return;
    // The pixels per sprite pixel at factor 1, which both ends of the range multiply.
    const float unit = _sprite->ScaleIn(toPixels);
    _sprite->PrepareScales(unit * lowest, unit * highest);
}

void SpriteRenderer::Draw(DrawList& list)
{
    // A fully clear sprite is never submitted, which also spares rasterising it.
    if (_sprite && color().a > 0)
        list.AddSprite(*_sprite, transform().LocalToWorld(), paint());
}

std::optional<Rect> SpriteRenderer::LocalBounds() const
{
    return _sprite ? _sprite->bounds() : Rect();
}

}
