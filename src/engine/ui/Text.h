#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Graphic.h"

namespace Vantra
{

// A text set in its object's rectangle.
class Text final : public Graphic, public Label
{
public:
    // Draws a caret after that many characters.
    std::optional<std::size_t> caret;

    void Describe(Fields& fields) override;

private:
    Vector2 boxSize() const override;
    void Populate(VertexStream& stream, const Rect& rect, const Affine& toPixels) override;
    void AppendCaret(VertexStream& stream, const Rect& rect) const;
};

}
