/*
 * Drives a float slider from either an integer or a float range, and forwards its changes to
 * `onValueChanged`.
 */
#include "kit/ui/composed/elements/ComposedSlider.h"

#include "engine/ui/controls/Slider.h"

namespace Zerith
{

void ComposedSlider::SetRange(IntRange range, int current)
{
    // The range is set before the value, so the value is given to a slider that already has its
    // new limits.
    slider->SetRange(static_cast<float>(range.min), static_cast<float>(range.max), true);
    slider->SetValue(static_cast<float>(current));
}

void ComposedSlider::SetRange(FloatRange range, float current)
{
    slider->SetRange(range.min, range.max, false);
    slider->SetValue(current);
}

float ComposedSlider::Float() const
{
    return slider->value();
}

void ComposedSlider::OnConstructed()
{
    slider->onValueChanged.Add(this, [this](float value) { Notify(onValueChanged, value); });
}

void ComposedSlider::OnEnable()
{
    // Raises the slider's own event, so the handler hears the present value on enabling, without a
    // move.
    slider->onValueChanged(Float());
}

void ComposedSlider::Describe(Fields& fields)
{
    ComposedElement::Describe(fields);
    fields("slider", slider);
}

}
