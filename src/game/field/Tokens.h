#pragma once

#include "engine/core/Vector.h"
#include "game/Game.h"

#include <functional>
#include <string>

namespace Vantra
{
class Transform;
}

namespace Zerith
{
class Space;
}

namespace Hexpop
{

// Something that is seen to fly from one place to another before it takes effect. It holds off game over meanwhile.
struct Token
{
    // The template, a NodeEffect.
    std::string effect = "PowerUpNodeEffect";
    Vector2 from;
    Ref<Transform> target;
    // Runs at once when the target or the template is missing, and never when the space ends first.
    std::function<void()> onReach;
    // Optional. Once it gives true, the token lands where it is.
    std::function<bool()> isPointless;
};

void Launch(Space& space, Token token);

// Where bubbles for the stock fly to. Empty when the HUD does not have the spot.
Ref<Transform> NextBubbleSpot();

}
