#pragma once

#include "engine/scene/AuthoredEvent.h"
#include "kit/Kit.h"

namespace Zerith
{

// Performs the clip events "EmitAnimationEvent" and "Vibrate".
class AnimationEvent : public Component
{
public:
    // Runs one list of `emit`. Any other index does nothing.
    void EmitAnimationEvent(int index) const;
    static void Vibrate(float power);

    bool Perform(std::string_view action, const std::string& argument) override;
    void Describe(Fields& fields) override;

    std::vector<std::vector<AuthoredCall>> emit;
};

}
