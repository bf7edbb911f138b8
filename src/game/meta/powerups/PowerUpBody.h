#pragma once

#include "game/Game.h"
#include "kit/runtime/spaces/SpaceMonitorObject.h"

namespace Vantra
{
class SpriteRenderer;
}

namespace Hexpop
{

class PowerUp;

// One template serves every kind: the power-up sets the icon.
class PowerUpBody : public SpaceMonitorObject
{
public:
    void Describe(Fields& fields) override;

    Ref<SpriteRenderer> icon;
    Ref<PowerUp> powerUp;
};

}
