#pragma once

#include "kit/runtime/content/BaseBehaviour.h"

namespace Zerith
{

// Sways an object around the pose it starts with. Frequencies are in radians a second.
class LinearAnimator : public BaseBehaviour
{
public:
    struct Wave
    {
        bool enabled = false;
        float amplitude = 0;
        float frequency = 0;
        float phase = 0;
        // The value at rest, taken at the start.
        float offset = 0;

        float At(float radians) const { return offset + std::sin(radians) * amplitude; }
    };

    void Describe(Fields& fields) override;

    // A clock of its own that starts at random, so that copies do not move in step.
    bool localTime = false;
    bool unscaledTime = true;
    // The phase is in seconds for rotation and alpha, and in radians for position. Size has none.
    Wave rotZ, sizeX, sizeY, posX, posY, alpha;
    // A steady spin beneath rotZ, in degrees a second.
    float rotZvelocity = 0;

private:
    void Start() override;
    void Update() override;
    void AdvanceClock();
    void SetAlpha(float value) const;

    float time = 0;
};

}
