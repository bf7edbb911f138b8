/*
 * Turns a token into a flying effect and plays it, with one preparation step shared by both kinds
 * of launch, which runs the token's action on the spot when nothing can fly.
 */
#include "game/field/Tokens.h"

#include "game/level/content/PlaceEffect.h"
#include "kit/runtime/spaces/SpacePhysicalItem.h"
#include "kit/utilities/decor/TransformConnector.h"
#include "kit/utilities/effects/NodeEffect.h"

namespace Hexpop
{

namespace
{

// Empty when the token has taken effect at once.
Ref<NodeEffect> Prepare(const Space& space, Token token)
{
    const auto effect = token.target ? PlaceEffect<NodeEffect>(space, token.effect, token.from) : nullptr;
    if (!effect)
    {
        token.onReach();
        return nullptr;
    }
    effect->target = token.target;
    effect->onReach.Add(std::move(token.onReach));
    return effect;
}

}

void Launch(Space& space, Token token)
{
    if (const auto effect = Prepare(space, std::move(token)))
        effect->Play(space.context());
}

void LaunchAt(SpacePhysicalItem& quarry, Token token)
{
    const Ref<SpacePhysicalItem> chased = &quarry;
    token.target = quarry.body ? &quarry.body->transform() : nullptr;
    // Wrapped before Prepare, which may call it at once: a live quarry without a body is still
    // reached, immediately. After a flight the quarry is checked again, since it may have died on
    // the way.
    token.onReach = [chased, onReach = std::move(token.onReach)] {
        if (chased)
            onReach();
    };
    const auto effect = Prepare(*quarry.space, std::move(token));
    if (!effect)
        return;
    // Ends the flight early once the quarry is gone.
    effect->deathFunc = [chased] { return !chased; };
    // The quarry's body returns to the pool, and must not drag the landed token there.
    effect->onReach.Add([effect] { effect->target = nullptr; });
    effect->Play(quarry.context);
}

Ref<Transform> NextBubbleSpot()
{
    const auto spot = Behaviour::GetByID<TransformConnector>(nextBubbleSpotID);
    return spot ? &spot->transform() : nullptr;
}

}
