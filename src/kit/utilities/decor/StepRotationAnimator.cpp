/*
 * Turns the object by a fixed angle whenever a full period of unscaled time has passed.
 */
#include "kit/utilities/decor/StepRotationAnimator.h"

#include "engine/core/Time.h"

namespace Zerith
{

void StepRotationAnimator::Describe(Fields& fields)
{
    BaseBehaviour::Describe(fields);
    fields("stepAngle", stepAngle);
    fields("frequency", frequency);
}

void StepRotationAnimator::Update()
{
    // Zero stops the steps and must be tested before the division. The first Update steps at once,
    // since lastTime starts at the lowest float.
    if (frequency == 0 || Time::unscaledTime() < lastTime + 1 / frequency)
        return;
    // Counted from now, so a long frame brings one step and missed ones are not made up.
    lastTime = Time::unscaledTime();
    transform().SetLocalRotation(transform().localRotation() + stepAngle);
}

}
