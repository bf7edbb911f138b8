#pragma once

#include "engine/core/Affine.h"
#include "engine/scene/Component.h"

namespace Vantra
{

// What an element inherits from those above it, on the way down a canvas.
struct CanvasState
{
    Affine toPixels;
    // In pixels.
    Rect clip;
    Color tint = Color::white;
    bool blocksRaycasts = true;
    // False while looking for what a pointer is over.
    bool isDrawing = false;

    void ClipTo(const Rect& local);
};

// A component that changes how its object and everything below it is drawn or pointed at.
class CanvasModifier : public Component
{
public:
    virtual void Modify(CanvasState& state) const = 0;
};

}
