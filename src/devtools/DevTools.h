#pragma once

#include "engine/scene/ComponentTable.h"
#include "game/Game.h"
#include "kit/runtime/diagnostics/QuickCommand.h"
#include "kit/serialization/SerializableType.h"

namespace Hexpop::DevTools
{

ComponentTable Components();
SerializableTable Serializables();

// In a debug build, puts the panel and the profiler into the scene and behind the diagnostics front, and gives the
// console the quick commands of the lower layers. Call it before the scene is loaded, so that no row is missed.
void Start(const QuickCommandTable& quickCommands);

}
