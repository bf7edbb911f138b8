#pragma once

#include "game/level/tasks/CountingTask.h"

namespace Hexpop
{

// Make a number of bubbles fall. On a stage where hardly any can, it leaves at once.
class FallingTask : public CountingTask
{
protected:
    void OnCounterCreated(TaskBody& taskBody) override;
};

}
