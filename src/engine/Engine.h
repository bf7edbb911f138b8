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

// Tells the components and Application::onQuit that the program ends, and writes the prefs.
void Shutdown();

}
