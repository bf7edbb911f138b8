#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

namespace Vantra
{

class Camera;

namespace Rendering
{

// Fills `list` with what the screen shows now. It needs no graphics device.
void BuildScreen(DrawList& list);
// The same for any view. Without a camera, world units are pixels.
void Build(DrawList& list, const Camera* camera, Vector2 pictureSize);

// Draws the whole window, with the bars beside the picture if it is wide, on the device's current target.
void DrawWindow();
// What the window shows now, or would show if there were one. Throws when nothing can draw.
Bitmap Screenshot();

}

}
