#pragma once

#include "game/Game.h"
#include "kit/serialization/SerializableType.h"

namespace Hexpop
{

// Every kind of mission task.
SerializableTable MissionTaskKinds();

}
