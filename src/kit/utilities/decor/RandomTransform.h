#pragma once

#include "kit/runtime/content/BaseBehaviour.h"
#include "kit/utilities/math/FloatRange.h"

namespace Zerith
{

// Varies its object's pose once. A range with equal bounds does nothing, whatever its value.
class RandomTransform : public BaseBehaviour
{
public:
    void Describe(Fields& fields) override;

    // Added to the rotation.
    FloatRange rotationZ;
    FloatRange scaleX;
    FloatRange scaleY;
    // Multiplies both axes afterwards.
    FloatRange scale;

private:
    void Awake() override;
};

}
