#pragma once

#include "engine/core/Vector.h"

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

// Asks for a window of this size. Without a window it takes effect at once.
void SetResolution(int width, int height);

}
