#pragma once

#include "engine/core/Event.h"
#include "kit/runtime/content/Behaviour.h"

namespace Zerith
{

// Reports, after each frame's updates, that its object has moved or turned in the world, or changed its local scale.
class TransformConnector : public Behaviour
{
public:
    void Initialize() override;
    void Describe(Fields& fields) override;

    // Which changes to watch.
    bool positionContorl = false;
    bool rotationContorl = false;
    bool scaleContorl = false;

    Event<> onMove;
    Event<> onRotate;
    // Also fires on the first check.
    Event<> onScale;

private:
    void LateUpdate() override;

    // As last reported.
    Vector2 position;
    float rotation = 0;
    Vector2 scale;
};

}
