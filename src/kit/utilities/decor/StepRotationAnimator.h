#pragma once

#include "kit/runtime/content/BaseBehaviour.h"

#include <limits>

namespace Zerith
{

// Turns in jerks, like the hand of a clock, on real time.
class StepRotationAnimator : public BaseBehaviour
{
public:
    void Describe(Fields& fields) override;

    float stepAngle = 30;
    // Steps a second.
    float frequency = 1;

private:
    void Update() override;

    float lastTime = std::numeric_limits<float>::lowest();
};

}
