/*
 * Sets the size of its object to the measured preferred length along each chosen axis, capped by a
 * positive maxSize, and keeps the size along the other axis.
 */
#include "engine/ui/layout/ContentFitter.h"

#include <algorithm>

namespace Vantra
{

void ContentFitter::Arrange(Axis axis)
{
    if (!(axis == Axis::Horizontal ? fitWidth : fitHeight))
        return;
    RectTransform& rect = RectTransform::Of(*this);
    const float preferred = Layout::Measure(rect, axis).preferred;
    const float limit = Along(maxSize, axis);

    Vector2 size = rect.size();
    // With a preferred length of 500, a limit of 300 gives 300.
    Along(size, axis) = limit > 0 ? std::min(preferred, limit) : preferred;
    rect.SetSize(size);
}

void ContentFitter::Describe(Fields& fields)
{
    LayoutController::Describe(fields);
    fields("fitWidth", fitWidth);
    fields("fitHeight", fitHeight);
    fields("maxSize", maxSize);
}

}
