#pragma once

#include "engine/ui/CanvasState.h"
#include "engine/ui/RectTransform.h"

namespace Vantra
{

// Hides what sticks out of its rectangle, from the eye and from pointers.
class RectMask : public CanvasModifier
{
public:
    void Modify(CanvasState& state) const override
    {
        if (const RectTransform* const area = RectTransform::Of(object()))
            state.ClipTo(area->rect());
    }
};

}
