/*
 * Picks a colour from the stage's own chunk bubbles, sets a target that their number can meet, and
 * counts bubbles of that colour as they start to be destroyed. The counter is repainted in the
 * chosen colour, and CountingTask does the counting and completes the task.
 */
#include "game/level/tasks/CollectionTask.h"

#include "game/field/bubbles/ColoredBubble.h"
#include "game/level/colors/SetSpriteColor.h"
#include "game/level/session/LevelEvents.h"
#include "kit/utilities/MyUtils.h"
#include "kit/utilities/collections/Dictionary.h"
#include "kit/utilities/random/RandomPicks.h"

namespace Hexpop
{

namespace
{

// A colour with fewer bubbles than the minimum is chosen only when none has more, and then all of them are wanted.
constexpr int minTarget = 10;
constexpr int maxTarget = 15;

bool IsCandidate(const ColoredBubble& bubble)
{
    return bubble.stageContent && IsPhysicalColor(bubble.color()) && bubble.role() == BubbleBody::Role::Chunk;
}

}

void CollectionTask::OnCounterCreated(TaskBody& taskBody)
{
    CountingTask::OnCounterCreated(taskBody);

    Dictionary<ItemColor, int> counts;
    for (const auto& bubble : context->GetAll<ColoredBubble>(IsCandidate))
        ++counts[bubble->color()];
    // With no candidate there is no colour to ask for, so the task counts as reached at once.
    if (counts.empty())
        return Complete();

    const auto plentiful = Where(counts, [](const auto& entry) { return entry.second >= minTarget; });
    const auto [color, count] = plentiful.empty() ? MyUtils::GetRandom(ToList(counts)) : GetRandom(plentiful);
    _targetColor = color;
    Repaint(taskBody.object(), color);

    events().onStartDestroying.Add(this, &CollectionTask::OnHit);
    // The target stays within the number found: 12 bubbles give a range of 10 to 12, 40 give 10 to
    // 15, and 6 give exactly 6.
    StartCounting(count > minTarget ? ZRandom::main().Range(minTarget, std::min(count, maxTarget)) : count);
}

void CollectionTask::OnHit(const HexaSlotContent& content)
{
    // Unlike the candidates, a bubble needn't be stage content to count here.
    if (dynamic_cast<const ColoredBubble*>(&content) && IsMatchWith(content.color(), _targetColor))
        CountOne();
}

}
