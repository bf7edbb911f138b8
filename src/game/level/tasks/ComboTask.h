#pragma once

#include "game/level/tasks/LevelTask.h"

namespace Vantra
{
class Image;
class Label;
}

namespace Hexpop
{

class HexaSlotContent;

// Pop or drop a number of bubbles with one shot. It asks for more each time it turns up in a session.
// Its counter may have the labels "Counter" and "Total", and an image that is authored as not full for the progress.
class ComboTask : public LevelTask
{
public:
    int targetCombo() const { return _targetCombo; }
    int currentCombo() const { return _currentCombo; }

protected:
    void OnCounterCreated(TaskBody& taskBody) override;

private:
    int GetTarget() const;
    void OnAddScore(const HexaSlotContent& content);
    void SetCombo(int value);

    Ref<Label> counter;
    Ref<Label> total;
    Ref<Image> progress;
    int _targetCombo = 0;
    int _currentCombo = 0;
};

}
