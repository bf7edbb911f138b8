#pragma once

#include "engine/scene/ComponentTable.h"
#include "game/Game.h"
#include "game/field/bubbles/BubbleCollision.h"
#include "@OnLaunch.h"
#include "@SerializableType.h"

// What the playfield asks the application to register.
namespace Hexpop
{

ComponentTable FieldComponents();
SerializableTable FieldSerializables();
// These install the collision rules too.
LaunchTable FieldLaunchMethods();
std::vector<BubbleCollision> FieldCollisionRules();

}
