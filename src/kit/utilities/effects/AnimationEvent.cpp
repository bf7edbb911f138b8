/*
 * Turns a clip event, given as a name and a text argument, into a call on this component. The
 * argument is parsed as a list index or as a power, depending on the name.
 */
#include "kit/utilities/effects/AnimationEvent.h"

#include "kit/runtime/haptics/Vibrator.h"
#include "kit/utilities/collections/Collections.h"
#include "kit/utilities/text/NumberText.h"

namespace Zerith
{

void AnimationEvent::EmitAnimationEvent(int index) const
{
    ForEach(Get(emit, index), &AuthoredCall::Invoke);
}

void AnimationEvent::Vibrate(float power)
{
    VibratorUtils::VibrateWithPower(power);
}

bool AnimationEvent::Perform(std::string_view action, const std::string& argument)
{
    if (action == "EmitAnimationEvent")
        EmitAnimationEvent(ParseInt(argument));
    else if (action == "Vibrate")
        Vibrate(ParseFloat(argument));
    else
        return Component::Perform(action, argument);
    // Reached only for the two names above; for others the base class decides the result.
    return true;
}

void AnimationEvent::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("emit", emit);
}

}
