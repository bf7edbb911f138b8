#pragma once

#include "engine/core/Rect.h"

// The picture, in drawable pixels from its bottom left corner. In a wide window that is the portrait part in the
// middle. It is never smaller than one pixel each way.
namespace Vantra::Screen
{

int width();
int height();
Vector2 size();
// Width over height.
float aspect();
float dpi();

// The whole window, and the picture's place in it, in drawable pixels.
Vector2 windowSize();
Rect areaInWindow();

// Asks for a window of this size. Without a window it takes effect at once.
void SetResolution(int width, int height);
// Takes over the size that the window has now. The window calls it between frames.
void MatchWindow();

}
