#pragma once

#include "engine/scene/ComponentTable.h"
#include "kit/serialization/SerializableType.h"

// What this folder offers for registration.
namespace Zerith::Utilities
{

ComponentTable Components();
SerializableTable Serializables();

}
