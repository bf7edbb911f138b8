#pragma once

#include "engine/scene/ComponentTable.h"
#include "kit/serialization/SerializableType.h"

// What this folder offers for registration.
namespace Zerith::UI
{

ComponentTable Components();
SerializableTable Serializables();

}
