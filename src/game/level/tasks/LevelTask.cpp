/*
 * Runs a task from its arrival in a space to its removal. Arrival records the use and puts a
 * counter in the HUD, and the derived class then sets its goal and subscribes to events. Complete,
 * or the end of the level, leads to Hide, whose coroutine plays the exit and kills the task. The
 * flags `completed` and `leaving` let each of these two steps happen once.
 */
#include "game/level/tasks/LevelTask.h"

#include "engine/core/Log.h"
#include "game/field/Tokens.h"
#include "game/field/bubbles/BubbleModifier.h"
#include "game/level/session/LevelEvents.h"
#include "game/level/session/LevelStatistic.h"
#include "game/level/stage/LevelCamera.h"
#include "kit/runtime/content/AssetManager.h"
#include "kit/runtime/spaces/Space.h"
#include "kit/serialization/Serializator.h"
#include "kit/ui/behaviours/ContentAnimator.h"
#include "kit/ui/behaviours/ContentSound.h"
#include "kit/utilities/scene/ObjectTag.h"
#include "kit/utilities/scene/SceneExtensions.h"

#include <utility>

namespace Hexpop
{

void LevelTask::Complete()
{
    if (std::exchange(completed, true))
        return;
    // Listening ends before the announcement, so what that sets off is no longer counted. It also
    // drops the subscription to onLevelComplete, which is why Hide is called directly below.
    StopListening();
    Guarded([this] { events().onLevelCompleteByTask(*this); });
    if (const auto chime = counterBody ? counterBody->object().Get<ContentSound>() : nullptr)
        chime->Play("Complete");
    ReleaseGlue();
    Hide();
}

void LevelTask::Hide()
{
    if (!std::exchange(leaving, true))
        space->coroutine.Run(Hiding());
}

void LevelTask::Serialize(Writer& writer) const
{
    BubbleLevelContent::Serialize(writer);
    writer.Write("counter", counterName);
}

void LevelTask::Deserialize(const Reader& reader)
{
    BubbleLevelContent::Deserialize(reader);
    reader.Read("counter", counterName);
}

void LevelTask::OnAddToSpace(Space& space)
{
    BubbleLevelContent::OnAddToSpace(space);
    events().onLevelComplete.Add(this, &LevelTask::Hide);
    // The use has to be recorded before ShowCounter, since ComboTask reads it while its counter is
    // created.
    if (const auto statistic = context->Get<LevelStatistic>())
        statistic->Use(*this);
    ShowCounter();
}

void LevelTask::OnRemoveFromSpace(Space& space)
{
    BubbleLevelContent::OnRemoveFromSpace(space);
    StopListening();
    if (counterBody)
        counterBody->Kill();
}

void LevelTask::ShowCounter()
{
    const auto slot = ObjectTag::Get<ContentAnimator>(effectorTag);
    counterBody = slot ? AssetManager::Create<TaskBody>(counterName) : nullptr;
    // Without a slot or a template OnCounterCreated is never called, so the task has no goal and
    // just waits for the level to complete.
    if (!counterBody)
        return;

    effector = slot;
    effector->Play("Show");
    // Whatever an earlier task left in the slot is cleared before the new counter fills it.
    DestroyChilds(effector->object());
    FillParent(counterBody->object(), effector->object());
    OnCounterCreated(*counterBody);
}

void LevelTask::ReleaseGlue()
{
    const Vector2 origin = effector ? effector->transform().position() : context->Get<LevelCamera>()->position();
    // The callback captures the glue by value, because it runs on arrival, when this loop's
    // variable may be gone.
    for (const auto& glue : context->GetAll<BubbleModifier>(std::mem_fn(&BubbleModifier::HoldsStage)))
        LaunchAt(*glue, {.from = origin, .onReach = [glue] { glue->Cut(); }});
}

void LevelTask::StopListening()
{
    // This covers the events that the derived tasks subscribe to as well. A task that listens to
    // another event needs it added here, or it would go on counting after Complete.
    LevelEvents& hub = events();
    hub.onLevelComplete.Remove(this);
    hub.onStartDestroying.Remove(this);
    hub.onShoot.Remove(this);
    hub.onBubbleFell.Remove(this);
}

Coroutine LevelTask::Hiding()
{
    if (effector)
        co_yield effector->PlayAndWait("Hide");
    Kill();
}

}
