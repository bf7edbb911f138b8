#include "game/level/tasks/LevelTask.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/field/Tokens.h"
#include "game/field/bubbles/BubbleModifier.h"
#include "game/field/bubbles/BubbleTraits.h"
#include "game/level/session/LevelEvents.h"
#include "game/level/session/LevelStatistic.h"
#include "game/level/stage/LevelCamera.h"
#include "kit/runtime/content/AssetManager.h"
#include "kit/runtime/spaces/Space.h"
#include "kit/serialization/Serializator.h"
#include "kit/ui/behaviours/ContentAnimator.h"
#include "kit/ui/behaviours/ContentSound.h"
#include "kit/utilities/ObjectTag.h"
#include "kit/utilities/SceneExtensions.h"

#include <utility>

namespace Hexpop
{

namespace
{

bool HoldsStage(const BubbleModifier& modifier)
{
    return modifier.stageContent && dynamic_cast<const IBubbleGlue*>(&modifier);
}

}

void LevelTask::Complete()
{
    if (leaving)
        return;
    StopListening();
    Guarded([this] { events().onLevelCompleteByTask(*this); });
    if (const auto chime = counterBody ? counterBody->object().Get<ContentSound>() : nullptr)
        chime->Play("Complete");
    ReleaseGlue();
    Hide();
}

void LevelTask::Hide()
{
    StopListening();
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
    const auto slot = ObjectTag::Get<ContentAnimator>("TaskEffector");
    counterBody = slot ? AssetManager::Create<TaskBody>(counterName) : nullptr;
    if (!counterBody)
        return;

    effector = slot;
    effector->Play("Show");
    DestroyChilds(effector->object());
    counterBody->object().SetParent(&effector->object(), Keep::LocalPose);
    counterBody->transform().ResetLocal();
    if (const auto rect = counterBody->rectTransform())
    {
        rect->SetAnchors(Vector2::zero, Vector2::one);
        rect->SetOffsets(Vector2::zero, Vector2::zero);
    }
    OnCounterCreated(*counterBody);
}

void LevelTask::ReleaseGlue()
{
    const Vector2 origin = effector ? effector->transform().position() : context->Get<LevelCamera>()->position();
    for (const auto& modifier : context->GetAll<BubbleModifier>(HoldsStage))
    {
        const auto cut = [modifier] {
            if (modifier)
                modifier->Cut();
        };
        const Ref<Transform> target = modifier->body ? &modifier->body->transform() : nullptr;
        Launch(*space, {.from = origin, .target = target, .onReach = cut});
    }
}

void LevelTask::StopListening()
{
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
