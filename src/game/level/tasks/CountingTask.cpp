/*
 * Keeps a count and its target, shows them as "3/10", and completes the task when they meet. Until
 * StartCounting the label reads "-".
 */
#include "game/level/tasks/CountingTask.h"

#include "engine/text/Label.h"

#include <fmt/core.h>

namespace Hexpop
{

void CountingTask::OnCounterCreated(TaskBody& taskBody)
{
    counter = taskBody.object().GetInChildren<Label>();
    Show("-");
}

void CountingTask::StartCounting(int target)
{
    _targetCount = target;
    Refresh();
}

void CountingTask::CountOne()
{
    // StartCounting has to come first: against the initial target of 0, the first call would
    // complete the task.
    _currentCount = std::min(_currentCount + 1, _targetCount);
    Refresh();
    if (_currentCount == _targetCount)
        Complete();
}

void CountingTask::Show(std::string text) const
{
    if (counter)
        counter->SetText(std::move(text));
}

void CountingTask::Refresh() const
{
    Show(fmt::format("{0}/{1}", _currentCount, _targetCount));
}

}
