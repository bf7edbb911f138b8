/*
 * Declares the job that updates self-updating objects, after the jobs of default priority.
 */
#pragma once

#include "kit/runtime/jobs/Job.h"
#include "kit/runtime/jobs/SelfUpdate.h"

#include <limits>

namespace Zerith
{

// Updates every ready subscriber once in a pass.
class SelfUpdateJob : public Job<ISelfUpdate>, public ISpaceJob
{
public:
    void Do() override;
    int GetPriority() const override { return -1; }

protected:
    void ToWork() override;

private:
    Updater updater;
    // Starts far below the 0 that new objects carry as updateID, so early passes do not take them
    // for updated.
    int frameID = std::numeric_limits<int>::min();
};

}
