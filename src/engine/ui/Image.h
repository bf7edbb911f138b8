#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Vantra
{

// A sprite stretched over the rectangle, nine-sliced if it has a border. Without a sprite it is a flat fill.
class Image final : public Graphic
{
public:
    // How an image that is not full is cut.
    enum class Fill
    {
        // From the left.
        Horizontal,
        // From the bottom.
        Vertical,
        // Clockwise from the top.
        Radial
    };

    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { _sprite = std::move(value); }

    // Fits the sprite into the rectangle without distorting it.
    bool preserveAspect = false;
    // Canvas units to a pixel of the sprite's border.
    float borderScale = 1;
    Fill fill = Fill::Horizontal;
    // From 0 to 1.
    float fillAmount = 1;

    void Describe(Fields& fields) override;

private:
    // A rectangle that was given no size takes the sprite's.
    void OnConstructed() override;
    void Populate(VertexStream& stream, const Rect& rect, const Affine& toPixels) override;

    void AppendSliced(VertexStream& stream, const Rect& rect, float pixelScale) const;
    void AppendStretched(VertexStream& stream, const Rect& rect, const Affine& toPixels) const;
    void CutToFill(VertexStream& stream, const Rect& rect) const;

    std::shared_ptr<Sprite> _sprite;
};

EnumNames<Image::Fill> NamesOf(Image::Fill);

}
