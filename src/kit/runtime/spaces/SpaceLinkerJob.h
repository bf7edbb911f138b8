#pragma once

#include "kit/runtime/jobs/Job.h"
#include "kit/runtime/spaces/SpacePhysicalItem.h"

namespace Zerith
{

// The last job of a frame: moves the items by their velocities and places their bodies. It drops items without a body.
class SpaceLinkerJob : public Job<SpacePhysicalItem>, public ISpaceJob
{
public:
    int GetPriority() const override { return -1000; }

protected:
    void ToWork() override;
};

}
