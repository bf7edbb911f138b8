#pragma once

#include "kit/utilities/effects/IGameOverBlocker.h"
#include "kit/utilities/effects/StrikeEffect.h"
#include "kit/utilities/math/FloatRange.h"

namespace Zerith
{

// A token that flies to its target on a bent path. It runs on real time, so it arrives while the game is paused too.
class NodeEffect : public StrikeEffect, public IGameOverBlocker
{
public:
    void Initialize() override;
    void Describe(Fields& fields) override;

    // Flights a second. At 0 the token never lands.
    FloatRange speed = 1;
    // How far, and towards which angle in degrees, the path bends.
    FloatRange offsetDistace;
    FloatRange offsetAngle;

protected:
    Vector2 GetNewPosition(Vector2 destination, float speedScale) override;
    Coroutine Death() override;

private:
    float _speed = 0;
    Vector2 offset;
    // The part of the flight that is still ahead.
    float time = 1;
};

}
