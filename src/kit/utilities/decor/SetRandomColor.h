#pragma once

#include "engine/render/Tinted.h"
#include "kit/runtime/content/BaseBehaviour.h"
#include "kit/utilities/colors/Repaint.h"

namespace Zerith
{

// Paints its object in one of its colours, at the start.
class SetRandomColor : public BaseBehaviour
{
public:
    void Set();

    // White for any target but Sprite and Image.
    Color color() const;
    void SetColor(Color value);

    void Describe(Fields& fields) override;

    // Sprite, Image or Repaint; the others paint nothing.
    PaintTarget target = PaintTarget::Sprite;
    std::vector<Color> colors;

private:
    void Start() override { Set(); }
    Tinted* Painted() const;
};

}
