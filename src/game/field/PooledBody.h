#pragma once

#include "game/Game.h"

namespace Zerith
{
class BaseBehaviour;
}

namespace Hexpop
{

// Leaves a physical body as its next owner expects it: intact to look at, enabled, at rest and out of the world, with
// no joints, particles or contact handlers.
void ResetPooledBody(BaseBehaviour& body);

}
