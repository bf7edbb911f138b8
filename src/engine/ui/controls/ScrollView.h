#pragma once

#include "engine/ui/Pointers.h"
#include "engine/ui/RectMask.h"

namespace Vantra
{

// A window on a taller child, moved by dragging and by the wheel.
class ScrollView final : public RectMask, public IDragHandler
{
public:
    // A child of this object.
    Ref<RectTransform> content;
    // Optional: shows which part is in view, and is inactive when all is. The view sets its vertical anchors.
    Ref<RectTransform> thumb;
    // A view that shows the end keeps showing it as the content grows.
    bool followEnd = false;

    // How far the content's top lies above the view's, from 0 to range().
    float offset() const { return _offset; }
    float range() const;

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void OnWheel(float notches) override;
    void Describe(Fields& fields) override;

private:
    void OnDisable() override;
    void LateUpdate() override;
    void MoveTo(float value);

    float _offset = 0;
    // Units a second.
    float velocity = 0;
    float draggedThisFrame = 0;
    bool dragging = false;
    bool atEnd = true;
};

}
