/*
 * A slider element that stores its number as a float and offers it rounded as well.
 */
#pragma once

#include "kit/ui/composed/ComposedElement.h"
#include "kit/utilities/math/FloatRange.h"
#include "kit/utilities/math/IntRange.h"

#include <functional>

namespace Vantra
{
class Slider;
}

namespace Zerith
{

// Picks a number from a range.
class ComposedSlider : public ComposedElement, public IReserved
{
public:
    // Also called with the present value when the element is enabled.
    std::function<void(float)> onValueChanged;

    void SetRange(IntRange range, int current);
    void SetRange(FloatRange range, float current);

    // A slider at 2.6 gives 3.
    int Int() const { return RoundToInt(Float()); }
    float Float() const;

    // The range and value stay as they were, so the next user calls SetRange.
    void Rollout() override { onValueChanged = nullptr; }
    void Describe(Fields& fields) override;

protected:
    void OnConstructed() override;
    void OnEnable() override;

private:
    Ref<Slider> slider;
};

}
