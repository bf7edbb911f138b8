#pragma once

#include "engine/core/Event.h"
#include "engine/scene/ComponentTable.h"

// The frame loop.
namespace Vantra::Engine
{

// The engine's own components.
ComponentTable Components();

// Advances everything by one frame that lasts `seconds`, without drawing. A virtual Clock moves with it.
void Step(float seconds);

// Fires in every frame, after the components' updates and before their routines.
Event<>& onUpdate();
// Fires in every frame after the components' late updates, before the layouts are brought up to date.
Event<>& onLateUpdate();

// At the end of this frame, once the dead are let go, gives the system back the memory that is free. For the end of
// something large, such as a session: the allocator would keep it otherwise, and the process would only grow.
void ReturnFreeMemory();

// Tells the components and Application::onQuit that the program ends, writes what the log holds, from then on every
// line at once, and writes the prefs.
void Shutdown();

}
