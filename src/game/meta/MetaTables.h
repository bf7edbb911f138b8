/*
 * Declares four functions that each return a table or list by value: components, serializable
 * types, mask references and providers of localization keys.
 */
#pragma once

#include "engine/scene/ComponentTable.h"
#include "game/Game.h"
#include "kit/serialization/SerializableType.h"
#include "kit/ui/labels/MaskReferences.h"
#include "kit/ui/localization/Localization.h"

// What this folder offers for registration.
namespace Hexpop::Meta
{

ComponentTable Components();
SerializableTable Serializables();
std::vector<MaskReferences::Reference> References();
std::vector<LocalizationKeysProvider> KeyProviders();

}
