#pragma once

#include "engine/scene/SceneObject.h"

namespace Vantra
{

// A finger or the mouse. Positions are in Screen pixels.
struct PointerEvent
{
    int pointerId = 0;
    Vector2 position;
    // Since the last frame.
    Vector2 delta;

    // In the local units of an element.
    Vector2 PositionIn(const SceneObject& element) const;
    Vector2 DeltaIn(const SceneObject& element) const;
};

// A component with either interface catches pointers in its object's rectangle, and also hears of those that elements
// below it catch and do not handle themselves.
class IPointerHandler
{
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    // Follows every OnPointerDown: at the release, or when another element takes the pointer for a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    // Released over the element that was pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
    // True in every frame in which the mouse is over the element, and false once when it has left.
    virtual void OnHover(bool /*hovered*/) {}
};

class IDragHandler
{
public:
    virtual ~IDragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
    // Positive away from the user.
    virtual void OnWheel(float /*notches*/) {}
};

namespace Pointers
{

// Touches go by their own ids.
inline constexpr int mouseId = -1;

// Whether an element caught that pointer as this frame began, before any handler ran.
bool IsOverUI(int pointerId = mouseId);

// Turns the frame's input into calls of the handlers. The frame loop calls it.
void Dispatch();

}

}
