/*
 * Declares the functions that offer this folder's component types, serializable types and
 * localisation key providers for registration.
 */
#pragma once

#include "engine/scene/ComponentTable.h"
#include "kit/serialization/SerializableType.h"
#include "kit/ui/localization/Localization.h"

// What this folder offers for registration.
namespace Zerith::Services
{

ComponentTable Components();
SerializableTable Serializables();
std::vector<LocalizationKeysProvider> KeyProviders();

}
