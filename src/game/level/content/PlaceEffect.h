#pragma once

#include "game/Game.h"
#include "kit/runtime/content/AssetManager.h"
#include "kit/runtime/spaces/Space.h"

namespace Hexpop
{

// Emits an effect into a space and puts it at a point, ready to play. Empty, and logged, when there is no such
// template.
template <class Effect>
Ref<Effect> PlaceEffect(const Space& space, const std::string& name, Vector2 position)
{
    const auto effect = AssetManager::Emit<Effect>(name, space.context());
    if (effect)
    {
        effect->object().SetParent(space.root);
        effect->transform().SetPosition(position);
    }
    return effect;
}

}
