/*
 * When the bubble is destroyed, sends an effect from its place to the modifiers in view that hold
 * the stage, and cuts each one as its effect arrives.
 */
#include "game/field/kinds/Butterflies.h"

#include "game/field/Tokens.h"
#include "game/field/bubbles/BubbleModifier.h"
#include "game/level/stage/LevelEdges.h"
#include "kit/runtime/spaces/Space.h"

namespace Hexpop
{

void Butterflies::OnCreateDestroyingEffect(IEffect& effect)
{
    // The position is taken now, as the routine uses it a frame later.
    space->coroutine.Run(Releasing(position()));
    DestroyableBubble::OnCreateDestroyingEffect(effect);
}

Coroutine Butterflies::Releasing(Vector2 origin)
{
    co_yield nextFrame;

    const Rect view = context->Get<LevelEdges>()->edge();
    const auto isTarget = [&](const BubbleModifier& each) {
        return each.HoldsStage() && view.Contains(each.position());
    };
    for (const auto& glue : context->GetAll<BubbleModifier>(isTarget))
        LaunchAt(*glue, {.effect = nodeEffectID, .from = origin, .onReach = [glue] { glue->Cut(); }});
}

}
