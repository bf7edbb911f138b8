#pragma once

#include "engine/core/Color.h"
#include "game/Game.h"
#include "kit/runtime/spaces/SpaceMonitorObject.h"

namespace Hexpop
{

class BubbleGunBody final : public SpaceMonitorObject
{
public:
    // Through the material of the barrel's sprite, so everything drawn with that material follows.
    void SetColor(Color color);

    void Describe(Fields& fields) override;

    // The first dot of the aiming line; the others are copies of it.
    Ref<SpriteRenderer> traceDotOriginal;
    // The barrel, which points along +x.
    Ref<Transform> gunBody;
    // Where the loaded bubble sits.
    Ref<Transform> currentBubbleConnector;
};

}
