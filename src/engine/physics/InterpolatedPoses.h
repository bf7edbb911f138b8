#pragma once

#include "engine/core/Vector.h"

#include <vector>

namespace Vantra
{

class Transform;

// While one exists, the transforms of moving bodies stand between their last two steps, so that motion looks even at
// any frame rate. The draw pass holds one; nothing may change the scene meanwhile.
class InterpolatedPoses
{
public:
    InterpolatedPoses();
    ~InterpolatedPoses();
    InterpolatedPoses(const InterpolatedPoses&) = delete;
    InterpolatedPoses& operator=(const InterpolatedPoses&) = delete;

private:
    struct Stepped
    {
        Transform* transform;
        Vector2 localPosition;
        float localRotation;
    };

    std::vector<Stepped> stepped;
};

}
