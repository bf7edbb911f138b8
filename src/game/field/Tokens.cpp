#include "game/field/Tokens.h"

#include "kit/runtime/content/AssetManager.h"
#include "kit/runtime/spaces/Space.h"
#include "kit/utilities/effects/NodeEffect.h"

namespace Hexpop
{

void Launch(Space& space, Token token)
{
    const auto effect = token.target ? AssetManager::Emit<NodeEffect>(token.effect, space.context()) : nullptr;
    if (!effect)
    {
        token.onReach();
        return;
    }
    effect->object().SetParent(space.root);
    effect->transform().SetPosition(token.from);
    effect->target = token.target;
    effect->deathFunc = std::move(token.isPointless);
    effect->onReach.Add(std::move(token.onReach));
    effect->Play(space.context());
}

}
