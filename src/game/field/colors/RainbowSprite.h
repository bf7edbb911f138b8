#pragma once

#include "game/Game.h"
#include "kit/runtime/content/BaseBehaviour.h"

namespace Hexpop
{

// Takes its object's sprite round the hues, in real time.
class RainbowSprite final : public BaseBehaviour
{
public:
    // Rounds a second.
    float frequency = 0.2f;
    // In seconds.
    float phase = 0;
    float saturation = 1;
    float brightness = 1;

    void Describe(Fields& fields) override;

private:
    void Update() override;
};

}
