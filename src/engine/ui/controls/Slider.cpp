/*
 * Maps a pointer position on the track to a number and shows that number through the anchors of
 * fill and handle. Pointer input, SetRange and Awake all go through SetValue, which stores and
 * shows the value before it tells the listeners.
 */
#include "engine/ui/controls/Slider.h"

#include <utility>

namespace Vantra
{

void Slider::SetRange(float min, float max, bool wholeNumbers)
{
    _minValue = min;
    _maxValue = max;
    _wholeNumbers = wholeNumbers;
    SetValue(_value);
}

void Slider::SetValue(float value)
{
    // Rounding comes first, so that the range has the last word.
    value = Clamp(_wholeNumbers ? std::nearbyint(value) : value, _minValue, _maxValue);
    const bool changed = std::exchange(_value, value) != value;
    // Shown even when unchanged, because a new range moves the same value to another place.
    ShowValue();
    if (changed)
        onValueChanged(value);
}

void Slider::OnPointerDown(const PointerEvent& pointer)
{
    Selectable::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer)
{
    if (!IsInteractable())
        return;
    const RectTransform& track = handle && handle->parentRect() ? *handle->parentRect() : RectTransform::Of(*this);
    const Rect rect = track.rect();
    // On a track from -100 to 100 with a range of 0 to 10, a pointer at 50 gives 7.5.
    SetValue(Lerp(_minValue, _maxValue, InverseLerp(rect.x, rect.xMax(), pointer.PositionIn(track.object()).x)));
}

void Slider::Describe(Fields& fields)
{
    Selectable::Describe(fields);
    fields("fill", fill);
    fields("handle", handle);
    fields("minValue", _minValue);
    fields("maxValue", _maxValue);
    fields("wholeNumbers", _wholeNumbers);
    fields("value", _value);
}

void Slider::ShowValue()
{
    const float share = InverseLerp(_minValue, _maxValue, _value);
    if (fill)
        fill->SetAnchors({0, fill->anchorMin().y}, {share, fill->anchorMax().y});
    if (handle)
        handle->SetAnchors({share, handle->anchorMin().y}, {share, handle->anchorMax().y});
}

}
