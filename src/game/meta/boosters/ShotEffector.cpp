/*
 * Counts down the shots of an effect that lasts while its entity is in a space. On entering, it
 * finds its indicator and counter by tag and subscribes to the bullet event. Each completed bullet
 * takes one move, and the last starts a delayed check that may kill the entity. Leaving the space
 * unsubscribes it and hides the indicator.
 */
#include "game/meta/boosters/ShotEffector.h"

#include "engine/text/Label.h"
#include "game/level/session/LevelEvents.h"
#include "kit/runtime/routines/Waits.h"
#include "kit/runtime/spaces/Space.h"
#include "kit/ui/behaviours/ContentAnimator.h"
#include "kit/utilities/scene/ObjectTag.h"

namespace Hexpop
{

namespace
{

// What the last shot has cut loose is still falling.
constexpr float lingerSeconds = 2;

}

void ShotEffector::SetMovesCount(int count)
{
    moves = count;
    RefreshUI();
}

void ShotEffector::Refresh()
{
    // After the last shot moves is 0 while the effect still lingers, so the label stops at 1.
    if (counter)
        counter->SetText(std::to_string(std::max(1, moves)));
}

void ShotEffector::OnAddToSpace(Space& space)
{
    GameEntity::OnAddToSpace(space);
    events = context->GetArgument<LevelEvents>();
    indicator = ObjectTag::Get<ContentAnimator>(tag);
    counter = ObjectTag::Get<Label>(tag + ".Counter");
    if (moves <= 0 || !events)
        return;

    events->onBulletComplete.Add(this, &ShotEffector::OnBulletComplete);
    if (indicator)
    {
        indicator->SetActive(true);
        indicator->Play("Show");
    }
    Refresh();
    RefreshUI();
}

void ShotEffector::OnRemoveFromSpace(Space& space)
{
    GameEntity::OnRemoveFromSpace(space);
    if (events)
        events->onBulletComplete.Remove(this);
    if (!indicator)
        return;

    // A hidden HUD plays no clips, and would bring the indicator back with the next session.
    if (indicator->object().activeInHierarchy() && space.IsActual())
        indicator->Play("Hide");
    else
        indicator->RewindEnd("Hide");
}

void ShotEffector::OnBulletComplete()
{
    // Bullets that complete during the linger change nothing, so Expiring is not started again for
    // them.
    if (moves <= 0)
        return;
    SetMovesCount(moves - 1);
    if (moves == 0)
        space->coroutine.Run(Expiring());
}

Coroutine ShotEffector::Expiring()
{
    co_yield Wait(lingerSeconds);
    // SetMovesCount may have given new shots during the wait: if moves went from 0 to 3, the
    // effect stays.
    if (moves <= 0 && CanExpire())
        Kill();
}

}
