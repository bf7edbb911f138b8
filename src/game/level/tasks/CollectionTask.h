#pragma once

#include "game/level/colors/ItemColor.h"
#include "game/level/tasks/CountingTask.h"

namespace Hexpop
{

class HexaSlotContent;

// Pop or drop a number of bubbles of one colour.
class CollectionTask : public CountingTask
{
public:
    ItemColor targetColor() const { return _targetColor; }

protected:
    void OnCounterCreated(TaskBody& taskBody) override;

private:
    void OnHit(const HexaSlotContent& content);

    ItemColor _targetColor = ItemColor::Uncolored;
};

}
