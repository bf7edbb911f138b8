#include "game/field/Tokens.h"

#include "game/level/content/PlaceEffect.h"
#include "kit/utilities/decor/TransformConnector.h"
#include "kit/utilities/effects/NodeEffect.h"

namespace Hexpop
{

void Launch(Space& space, Token token)
{
    const auto effect = token.target ? PlaceEffect<NodeEffect>(space, token.effect, token.from) : nullptr;
    if (!effect)
    {
        token.onReach();
        return;
    }
    effect->target = token.target;
    effect->deathFunc = std::move(token.isPointless);
    // A target that can die returns to the pool, and must not drag the landed token there.
    if (effect->deathFunc)
        effect->onReach.Add([effect] { effect->target = nullptr; });
    effect->onReach.Add(std::move(token.onReach));
    effect->Play(space.context());
}

Ref<Transform> NextBubbleSpot()
{
    const auto spot = Behaviour::GetByID<TransformConnector>("Field.NextBubble");
    return spot ? &spot->transform() : nullptr;
}

}
