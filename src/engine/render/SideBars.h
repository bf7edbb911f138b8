#pragma once

#include "engine/render/DrawList.h"

namespace Vantra
{

// Fills `list` with the decoration left and right of the picture in a wide window. `picture` is in window pixels.
void BuildSideBars(DrawList& list, Vector2 windowSize, const Rect& picture);

}
