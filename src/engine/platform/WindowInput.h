#pragma once

#include "engine/platform/Sdl.h"

namespace Vantra
{

// Hands a mouse, touch or keyboard event of the window to Input::Feed, and ignores any other.
void FeedInput(const SDL_Event& event, SDL_Window* window);

}
