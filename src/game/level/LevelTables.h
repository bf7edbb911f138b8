#pragma once

#include "engine/scene/ComponentTable.h"
#include "game/Game.h"
#include "kit/serialization/SerializableType.h"

// What this folder offers for registration.
namespace Hexpop::Level
{

ComponentTable Components();
SerializableTable Serializables();

}
