#pragma once

#include "game/level/tasks/LevelTask.h"

namespace Vantra
{
class Label;
}

namespace Hexpop
{

// A task that counts up to a target, and shows both on the first label of its counter.
class CountingTask : public LevelTask
{
public:
    int targetCount() const { return _targetCount; }
    int currentCount() const { return _currentCount; }

protected:
    // An override calls this first.
    void OnCounterCreated(TaskBody& taskBody) override;

    void StartCounting(int target);
    void CountOne();

private:
    void Show(std::string text) const;
    void Refresh() const;

    Ref<Label> counter;
    int _targetCount = 0;
    int _currentCount = 0;
};

}
