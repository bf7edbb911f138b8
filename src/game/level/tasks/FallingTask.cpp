/*
 * Sets a target from the number of bubbles that are free to fall, then counts each one that falls
 * unless it was shot. The target is drawn once, when the counter is created, and CountingTask does
 * the rest.
 */
#include "game/level/tasks/FallingTask.h"

#include "game/field/bubbles/Bubble.h"
#include "game/field/bubbles/Chunk.h"
#include "game/field/holders/BubbleMount.h"
#include "game/level/session/LevelEvents.h"
#include "kit/utilities/collections/Collections.h"
#include "kit/utilities/random/ZRandom.h"

namespace Hexpop
{

namespace
{

constexpr int minFreeBubbles = 3;
constexpr int minTarget = 7;
constexpr float maxTargetShare = 0.4f;

// A chunk that a mount holds can only pop.
int CountFreeBubbles(const LiveContext& context)
{
    std::vector<std::shared_ptr<Chunk>> mounted;
    for (const auto& mount : context.GetAll<BubbleMount>())
    {
        if (mount->bubble)
            mounted.push_back(mount->bubble->chunk());
    }
    // Being in a mounted chunk rules a bubble out, even if the mount holds another bubble of that
    // chunk.
    return context.Count<Bubble>([&](const Bubble& bubble) {
        return bubble.stageContent && bubble.role() == BubbleBody::Role::Chunk && !Contains(mounted, bubble.chunk());
    });
}

}

void FallingTask::OnCounterCreated(TaskBody& taskBody)
{
    CountingTask::OnCounterCreated(taskBody);
    const int freeBubbles = CountFreeBubbles(*context);
    // Hide, unlike Complete, neither announces a success nor releases the glue. Returning here
    // also leaves the task without a subscription to falling bubbles.
    if (freeBubbles < minFreeBubbles)
        return Hide();

    events().onBubbleFell.Add(this, [this](const Bubble& bubble) {
        if (!bubble.IsShot())
            CountOne();
    });
    // With 30 free bubbles the upper bound is 12. With 10 the share gives only 4, so it is raised
    // to 7 and the range never turns upside down.
    const int maxTarget = std::max(minTarget, FloorToInt(maxTargetShare * static_cast<float>(freeBubbles)));
    StartCounting(ZRandom::main().Range(minTarget, maxTarget));
}

}
