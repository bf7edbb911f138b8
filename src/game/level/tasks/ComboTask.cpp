/*
 * Counts the bubbles that start to be destroyed between two shots, and completes the task when the
 * count reaches the target. Each shot sets the count back to 0. SetCombo is the one place that
 * changes the count, so the label and the progress image keep in step with it.
 */
#include "game/level/tasks/ComboTask.h"

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/field/bubbles/Bubble.h"
#include "game/level/session/LevelEvents.h"
#include "game/level/session/LevelStatistic.h"
#include "kit/utilities/scene/SceneExtensions.h"

#include <fmt/core.h>

namespace Hexpop
{

namespace
{

constexpr int firstTarget = 10;
constexpr int targetGrowth = 3;

}

void ComboTask::OnCounterCreated(TaskBody& taskBody)
{
    SetupComponent(GetChildByName(taskBody.object(), "Counter"), counter);
    SetupComponent(GetChildByName(taskBody.object(), "Total"), total);
    // The progress image is recognised by its fill alone, so this has to run before SetCombo
    // changes that. Without such an image the bar is left out.
    progress = FirstOrDefault(taskBody.object().GetAllInChildren<Image>(),
                              [](const Ref<Image>& image) { return image->fillAmount < 1; });

    events().onStartDestroying.Add(this, &ComboTask::OnAddScore);
    events().onShoot.Add(this, [this](const Bubble&) { SetCombo(0); });
    // The target has to be set before the first SetCombo, which divides by it.
    _targetCombo = GetTarget();
    if (total)
        total->SetText(fmt::format("/{0}", _targetCombo));
    SetCombo(0);
}

int ComboTask::GetTarget() const
{
    // This task has been counted already.
    const auto statistic = context->Get<LevelStatistic>();
    // LevelTask::OnAddToSpace records the use before it creates the counter, so the first turn
    // gives 10 + 3 * 0 = 10 and the third 10 + 3 * 2 = 16. Without statistics it stays at 10.
    return firstTarget + (statistic ? targetGrowth * (statistic->GetCountOfUsage(this) - 1) : 0);
}

void ComboTask::OnAddScore(const HexaSlotContent& content)
{
    if (!dynamic_cast<const Bubble*>(&content))
        return;
    SetCombo(_currentCombo + 1);
    if (_currentCombo >= _targetCombo)
        Complete();
}

void ComboTask::SetCombo(int value)
{
    _currentCombo = value;
    if (counter)
        counter->SetText(std::to_string(value));
    if (progress)
        progress->fillAmount = Clamp01(static_cast<float>(value) / static_cast<float>(_targetCombo));
}

}
