/*
 * Runs a mission task beside a session. OnStart launches Logic, which subscribes to the events,
 * waits frame by frame until the task stops or completes, and then unsubscribes. Completion comes
 * from SetCounter, once the counter reaches the goal.
 */
#include "game/meta/missions/EventMissionTask.h"

#include "kit/runtime/spaces/Space.h"
#include "kit/serialization/GameSettings.h"
#include "kit/utilities/math/Saturating.h"

namespace Hexpop
{

void EventMissionTask::SetCounter(int value)
{
    counter = value;
    // With a count of 10 and a counter at 8, an Advance of 3 gives 11 and completes the task.
    if (counter >= count)
        MarkAsComplete();
}

void EventMissionTask::Advance(int amount)
{
    SetCounter(SaturatingAdd(counter, amount));
}

void EventMissionTask::Count(int amount)
{
    Advance(amount);
    Save();
}

void EventMissionTask::OnStart()
{
    Ref(context->GetArgument<Space>())->coroutine.Run(Logic());
}

// It runs on the session's core, so the events outlast it.
Coroutine EventMissionTask::Logic()
{
    LevelEvents& events = LevelEvents::Of(context);
    // A longPlay task carries its counter from one session to the next; the others begin again at
    // 0.
    if (!longPlay)
        counter = 0;
    AddEvent(events);

    while (IsStarted() && !IsComplete())
        co_yield nextFrame;

    RemoveEvent(events);
    if (IsComplete())
    {
        GameSettings::Load().SetDirty();
        ShowNotification(MissionsNotification::Type::Complete);
    }
}

}
