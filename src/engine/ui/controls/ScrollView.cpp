/*
 * Scrolls a content rectangle inside its own by drag and by wheel. Drag events move the content at
 * once and add up their distance in draggedThisFrame, which LateUpdate turns into a velocity. Once
 * the drag is over, LateUpdate carries on with that velocity until friction or an edge ends it.
 * Both paths end in MoveTo, which clamps the offset and places content and thumb.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

namespace Vantra
{

namespace
{

// In canvas units and seconds.
constexpr float unitsPerNotch = 70;
constexpr float friction = 4;
constexpr float restingSpeed = 5;
// How quickly the speed that a release keeps follows the pointer's.
constexpr float speedResponse = 20;

}

float ScrollView::range() const
{
    return content ? std::max(0.f, content->size().y - RectTransform::Of(*this).size().y) : 0;
}

void ScrollView::OnBeginDrag(const PointerEvent&)
{
    dragging = true;
    velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& pointer)
{
    const float moved = pointer.DeltaIn(object()).y;
    draggedThisFrame += moved;
    MoveTo(_offset + moved);
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    dragging = false;
}

void ScrollView::OnWheel(float notches)
{
    // The speed from which friction brings it to rest after just that distance.
    velocity -= notches * unitsPerNotch * friction;
}

void ScrollView::Describe(Fields& fields)
{
    RectMask::Describe(fields);
    fields("content", content);
    fields("thumb", thumb);
    fields("followEnd", followEnd);
}

void ScrollView::OnDisable()
{
    dragging = false;
    velocity = 0;
}

void ScrollView::LateUpdate()
{
    const float seconds = Time::unscaledDeltaTime();
    // Emptied in every frame, so that no distance is counted twice.
    const float dragged = std::exchange(draggedThisFrame, 0);
    if (dragging)
    {
        // A frame without time would divide by zero. A pointer held still pulls the speed down, so
        // a release after a pause does not fling the content.
        if (seconds > 0)
            velocity = Lerp(velocity, dragged / seconds, speedResponse * seconds);
        return;
    }

    // A view at the end starts from the present range: if that grew from 300 to 340, it goes to
    // 340.
    const float wanted = (followEnd && atEnd ? range() : _offset) + velocity * seconds;
    // Runs at rest too, so that a change of size is clamped and shown.
    MoveTo(wanted);
    velocity *= std::exp(-friction * seconds);
    // An offset other than the wanted one was clamped, so the content has met an edge and stops
    // there.
    if (std::abs(velocity) < restingSpeed || _offset != wanted)
        velocity = 0;
}

void ScrollView::MoveTo(float value)
{
    if (!content)
        return;
    const float limit = range();
    _offset = Clamp(value, 0.f, limit);
    atEnd = _offset >= limit;

    const Rect view = RectTransform::Of(*this).rect();
    content->SetLocalPosition({content->localPosition().x, view.yMax() + _offset - content->rect().yMax()});
    if (!thumb)
        return;
    thumb->object().SetActive(limit > 0);
    if (limit > 0)
    {
        // Equals the content's height here. With a view of 200, a content of 800 and an offset of
        // 150, the thumb spans 0.5625 to 0.8125, a quarter of its parent.
        const float total = view.height + limit;
        thumb->SetAnchors({thumb->anchorMin().x, (limit - _offset) / total},
                          {thumb->anchorMax().x, 1 - _offset / total});
    }
}

}
