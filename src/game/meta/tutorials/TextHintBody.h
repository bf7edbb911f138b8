#pragma once

#include "game/Game.h"
#include "kit/runtime/spaces/SpaceMonitorObject.h"

namespace Vantra
{
class Label;
}

namespace Hexpop
{

// Hidden at rest; its clips "Show" and "Hide" bring the label in and out.
class TextHintBody : public SpaceMonitorObject, public IReserved
{
public:
    void Rollout() override;
    void Describe(Fields& fields) override;

    Ref<Label> label;
};

}
