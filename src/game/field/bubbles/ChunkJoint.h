#pragma once

#include "game/field/bubbles/BubbleJoint.h"

namespace Vantra
{
class FixedJoint;
}

namespace Hexpop
{

// Welds two neighbours together, whatever their colours.
class ChunkJoint final : public BubbleJoint
{
public:
    using BubbleJoint::BubbleJoint;

    void Apply() override;
    void Break() override;
    bool IsChunkJoint() const override { return true; }

private:
    void SetEnable(bool enable) override;
    void RefreshDrag() const;

    // On the first bubble's body.
    Ref<FixedJoint> joint;
};

}
