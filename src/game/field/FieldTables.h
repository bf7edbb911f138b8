#pragma once

#include "engine/scene/ComponentTable.h"
#include "game/Game.h"
#include "game/field/bubbles/BubbleCollision.h"
#include "kit/runtime/launch/OnLaunch.h"
#include "kit/serialization/SerializableType.h"

// What the playfield asks the application to register.
namespace Hexpop::Field
{

ComponentTable Components();
SerializableTable Serializables();
// These install the collision rules too.
LaunchTable LaunchMethods();
std::vector<BubbleCollision> CollisionRules();

}
