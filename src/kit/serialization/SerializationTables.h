#pragma once

#include "kit/serialization/SerializableType.h"

// What this folder offers for registration.
namespace Zerith::Serialization
{

SerializableTable Serializables();

}
