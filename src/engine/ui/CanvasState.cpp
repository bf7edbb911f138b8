/*
 * Narrows the clip to its overlap with a rectangle's bounds in pixels.
 */
#include "engine/ui/CanvasState.h"

#include "engine/render/Vertex.h"

#include <algorithm>

namespace Vantra
{

void CanvasState::ClipTo(const Rect& local)
{
    const Rect area = BoundsOf(local, toPixels);
    const Vector2 min{std::max(clip.x, area.x), std::max(clip.y, area.y)};
    const Vector2 max{std::min(clip.xMax(), area.xMax()), std::min(clip.yMax(), area.yMax())};
    // Rectangles that do not meet leave a size of zero, never a negative one.
    clip = {min.x, min.y, std::max(0.f, max.x - min.x), std::max(0.f, max.y - min.y)};
}

}
