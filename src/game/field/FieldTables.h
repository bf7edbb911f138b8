/*
 * Declares the functions that hand out the field's component types, serializable types and
 * collision rules as tables.
 */
#pragma once

#include "engine/scene/ComponentTable.h"
#include "game/Game.h"
#include "game/field/bubbles/BubbleCollision.h"
#include "kit/serialization/SerializableType.h"

// What this folder offers for registration.
namespace Hexpop::Field
{

ComponentTable Components();
SerializableTable Serializables();
std::vector<BubbleCollision> CollisionRules();

}
