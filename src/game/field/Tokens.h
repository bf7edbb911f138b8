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
class SpacePhysicalItem;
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
};

void Launch(Space& space, Token token);
// Sends the token after something in the field. If that dies first, the token lands where it is and does nothing.
void LaunchAt(SpacePhysicalItem& quarry, Token token);

// Where the gun's next bubble waits in the HUD, and bubbles for the stock fly to.
inline constexpr const char* nextBubbleSpotID = "Field.NextBubble";
// Empty when the HUD does not have the spot.
Ref<Transform> NextBubbleSpot();

}
