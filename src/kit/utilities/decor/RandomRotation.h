#pragma once

#include "kit/runtime/content/BaseBehaviour.h"
#include "kit/utilities/math/FloatRange.h"

namespace Zerith
{

// Spins its object at a random speed, or turns it to a random angle once and removes itself.
class RandomRotation : public BaseBehaviour
{
public:
    void Describe(Fields& fields) override;

    // Degrees, or degrees a second, about each axis. X and Y tilt the picture.
    FloatRange X;
    FloatRange Y;
    FloatRange Z;
    // It spins only with `update` set and `destroyOnAwake` clear.
    bool destroyOnAwake = false;
    bool update = true;
    // Draws anew each time it is enabled.
    bool onEnable = false;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Refresh();
    bool Spins() const { return update && !destroyOnAwake; }

    Vector3 rotation;
};

}
