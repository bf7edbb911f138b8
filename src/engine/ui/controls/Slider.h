#pragma once

#include "engine/core/Event.h"
#include "engine/ui/controls/Selectable.h"

namespace Vantra
{

// Picks a number along a horizontal track.
class Slider final : public Selectable, public IDragHandler
{
public:
    Slider() { feedback = false; }

    // For changes by the player and by code alike.
    Event<float> onValueChanged;
    // Both optional. The slider sets their horizontal anchors; the handle's parent is the track.
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;

    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    bool wholeNumbers() const { return _wholeNumbers; }
    // Brings the value into the new range.
    void SetRange(float min, float max, bool wholeNumbers);

    float value() const { return _value; }
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void Describe(Fields& fields) override;

private:
    void Awake() override { SetValue(_value); }
    void ShowValue();

    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    bool _wholeNumbers = false;
};

}
