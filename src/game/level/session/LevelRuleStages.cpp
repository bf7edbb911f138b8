/*
 * Carries the play from one stage to the next. At each check Lifting looks for hanging bubbles
 * between the edges, completes the level if there are none, and then raises the edges and the
 * camera if the structure calls for it. CompleteLevel and Lift run inside that loop, so no new
 * check is made while either is under way. Trimming runs beside it and trims stage content that
 * has dropped below the trim line.
 */
#include "game/level/session/LevelRule.h"

#include "engine/core/Log.h"
#include "game/field/bubbles/Bubble.h"
#include "game/field/bubbles/Chunk.h"
#include "game/field/gun/BubbleGun.h"
#include "game/field/life/IAdsFreeEffector.h"
#include "game/level/catalogue/LevelRoad.h"
#include "game/level/session/LevelEvents.h"
#include "game/level/stage/FieldManager.h"
#include "game/level/stage/LevelCamera.h"
#include "game/level/stage/LevelEdges.h"
#include "game/meta/Inventory.h"
#include "game/meta/tutorials/Tutorial.h"
#include "kit/runtime/routines/Combinators.h"
#include "kit/runtime/routines/Waits.h"
#include "kit/runtime/spaces/Space.h"
#include "kit/utilities/Utils.h"
#include "services/adverts/Adverts.h"

// The stage loop. The session's events are fired under guard: a listener that fails must not end the loop.
namespace Hexpop
{

namespace
{

constexpr float levelCheckSeconds = 0.5f;
constexpr float liftTargetSeconds = 0.2f;
constexpr float trimSeconds = 0.2f;
constexpr float fallPollSeconds = 0.2f;

// World units and seconds. A lift slows down over its last unit.
constexpr float minLiftHeight = 0.1f;
// A structure creeps for many seconds as it settles. A lift that followed that would hold up the level check.
constexpr float creepHeight = 0.01f;
constexpr float minLiftSpeed = 0.1f;
constexpr float maxLiftSpeed = 4;
constexpr float liftAcceleration = 8;
// From the top of the view to the first row of the next stage.
constexpr float stageGap = 1;

bool HangsInStructure(const Bubble& bubble)
{
    return bubble.destroyable() && bubble.role() == BubbleBody::Role::Chunk;
}

bool IsFalling(const Bubble& bubble)
{
    return bubble.destroyable() && bubble.role() == BubbleBody::Role::Falling;
}

void PopRemainingChunks(const LiveContext& context)
{
    // The chunks are gathered first and hit afterwards, so that the hits cannot disturb the walk
    // over the bubbles. Many bubbles share one chunk, which is listed once.
    std::vector<std::shared_ptr<Chunk>> chunks;
    for (const auto& bubble : context.GetAll<Bubble>(HangsInStructure))
    {
        if (const auto& chunk = bubble->chunk(); chunk && !bubble->destroying() && !Contains(chunks, chunk))
            chunks.push_back(chunk);
    }
    for (const auto& chunk : chunks)
        chunk->HitWithoutNears();
}

}

Coroutine LevelRule::Lifting()
{
    const auto gun = context->Get<BubbleGun>();
    const auto edges = context->Get<LevelEdges>();
    const auto camera = context->Get<LevelCamera>();
    // The gun has no movement of its own here: it is placed anew whenever the camera moves. Added
    // before the first alignment below, so that a move made there reaches it too.
    camera->onMove.Add(gun, [gun, edges](Vector2) { gun->Place(edges->edge()); });

    edges->UpdateEdges();
    edges->RefreshBodyTypes();
    camera->AlignToFieldEdge(edges->edge());
    space->coroutine.Run(field->PreparingEffects());

    // Shared with the listener below, since the event may outlast this coroutine.
    const auto check = std::make_shared<DelayedAccess>(levelCheckSeconds);
    events().onTaskStateCheck.Add([check] { check->Break(); });
    StartLevel();

    for (; IsAlive(); co_yield nextFrame)
    {
        if (!check->GetAccess())
            continue;

        // Only bubbles inside the edges keep a level open. Those hanging elsewhere are popped by
        // CompleteLevel.
        const bool completed = !HasBubblesIn(edges->globalRect());
        if (completed)
        {
            co_yield CompleteLevel(edges);
            if (field->failed())
            {
                GiveUp();
                co_return;
            }
        }

        // Lifts go upwards only, and by more than 0.1: with the edge at 5, a target of 5.05 is
        // ignored and one of 5.2 starts a lift. After a completed level the next stage is already
        // built above, so this same pass brings it into view.
        if (const auto target = edges->GetActualEdge(); target && target->y > edges->edge().y + minLiftHeight)
        {
            liftingNextStage = completed;
            co_yield Lift(edges, *target);
            liftingNextStage = false;
        }
    }
}

bool LevelRule::HasBubblesIn(const Rect& area) const
{
    return context->Contains<Bubble>(
        [&](const Bubble& bubble) { return HangsInStructure(bubble) && area.Contains(bubble.position()); });
}

Coroutine LevelRule::Lift(Ref<LevelEdges> edges, Rect target)
{
    const auto camera = context->Get<LevelCamera>();
    DelayedAccess calculation(liftTargetSeconds);
    Rect current = edges->edge();
    float speed = 0;

    for (Set(State::Lifting, true);; co_yield nextFrame)
    {
        const float distance = Distance(current.min(), target.min());
        // The wanted speed depends on the distance left: 0.5 units give 0.1 + 0.5 * 3.9 = 2.05.
        // The real speed follows by at most 8 a second, so reaching 4 from rest takes half a
        // second.
        speed = MoveTowards(speed, Lerp(minLiftSpeed, maxLiftSpeed, distance), liftAcceleration * Time::deltaTime());
        const float step = speed * Time::deltaTime();
        // Lands exactly on the target when the step would reach it, because the comparisons of
        // current with target below need equal values.
        current = distance <= step ? target : Utils::MoveTowards(current, target, step);
        // The edge comes before the camera, whose onMove listener places the gun by the edge it
        // finds.
        edges->SetEdge(current);
        camera->AlignToFieldEdge(current);
        if (!calculation.GetAccess())
            continue;

        edges->RefreshBodyTypes();
        const auto actual = edges->GetActualEdge();
        // The lift ends when the structure names no edge, or when the target is reached and the
        // structure asks for less than 0.01 more. Otherwise it goes on after the new target.
        if (!actual || (current == target && actual->y < current.y + creepHeight))
            break;
        target = *actual;
        // Keeps the view from sinking back when the structure now asks for a lower edge.
        target.y = std::max(target.y, current.y);
        if (target == current)
            break;
    }

    Set(State::Lifting, false);
    Tutorial::Event(TutorialTrigger::CameraMoved);
}

Coroutine LevelRule::CompleteLevel(Ref<LevelEdges> edges)
{
    Guarded([this] { PopRemainingChunks(*context); });
    Guarded(events().onLevelComplete);
    while (context->Contains<Bubble>(IsFalling))
        co_yield Wait(fallPollSeconds);

    // Cleared only when nothing falls any more, so the listeners of onBuildNextLevel already see
    // the stage as ended.
    Set(State::OnLevel, false);
    Guarded(events().onBuildNextLevel);
    co_yield Parallel(With(context->Get<LevelRoad>()->OnNextLevel(false), field->ClearField()));
    co_yield SkipFrames(3);
    // With the top of the view at 20, the first row goes to 21, and the lift that follows brings
    // it in.
    co_yield field->BuildStage(edges->edge().yMax() + stageGap);
    // Lifting tests the same flag after this returns, and gives up there.
    if (field->failed())
        co_return;
    StartLevel();
    space->coroutine.Run(field->PreparingEffects());

    const auto stock = context->Get<Inventory>();
    // With an empty stock the session may be about to end, and GameOver has a call for an advert
    // of its own.
    if (stock && stock->GetCount() > 0 && !context->Contains<IAdsFreeEffector>())
        Adverts::ShowAds(nullptr, false, false);
}

void LevelRule::StartLevel()
{
    // Fired before the flag is set, so listeners still find OnLevel clear.
    Guarded(events().onLevelStart);
    Set(State::OnLevel, true);
}

Coroutine LevelRule::Trimming()
{
    const auto edges = context->Get<LevelEdges>();
    const auto isDue = [edges](const ITrimmable& item) {
        if (item.TrimmablePositionY() >= edges->trimY() || !item.CanBeTrimmed() || item.IsTrimmed())
            return false;
        const auto* const content = dynamic_cast<const BubbleLevelContent*>(&item);
        // Trimmable things that are no level content, or are not marked as stageContent, stay.
        return content && content->stageContent;
    };

    for (DelayedAccess scan(trimSeconds); IsAlive(); co_yield nextFrame)
    {
        if (!scan.GetAccess() || !Has(State::Playing))
            continue;
        for (const auto& item : context->GetAll<ITrimmable>(isDue))
        {
            // Guarded one by one, so that an item that fails to trim does not stop the rest.
            if (item)
                Guarded([&] { item->Trim(); });
        }
    }
}

}
