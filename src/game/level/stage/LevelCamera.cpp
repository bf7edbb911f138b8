/*
 * Turns the rectangle of the field's edge into a view size and a camera position, so that the edge
 * lands in the field area of the interface. AlignToFieldEdge applies the result at once, also
 * after a change of screen size, while MoveTo glides to it.
 */
#include "game/level/stage/LevelCamera.h"

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "game/level/stage/LevelEdges.h"
#include "game/level/stage/UIAreaRect.h"
#include "kit/ui/pages/UIManager.h"

namespace Hexpop
{

namespace
{

// World units a second.
constexpr float glideSpeed = 2;

}

LevelCamera::Framing LevelCamera::EdgeToPositionAndSize(const Rect& edge)
{
    const UIAreaRect& area = UIAreaRect::FieldRect();
    const Vector2 canvas = area.screenSize();

    // The heights of the view at which the edge fills the area's width, and its height. The larger makes it fit.
    const float height =
        std::max(edge.width * canvas.x / area.size().x / Screen::aspect(), edge.height * canvas.y / area.size().y);
    // The offset of the area from the middle of the screen, in heights of the view. An area 100
    // units up on a canvas 2000 high, seen with a view height of 24, puts the camera 1.2 below the
    // edge's centre.
    const Vector2 shift{area.position().x / canvas.x * Screen::aspect(), area.position().y / canvas.y};
    return {height / 2, edge.center() - shift * height};
}

void LevelCamera::AlignToFieldEdge(const Rect& edge)
{
    const Framing framing = EdgeToPositionAndSize(edge);
    SetViewSize(framing.size);
    SetPosition(framing.position);
    onMove(position());
}

Coroutine LevelCamera::MoveTo(Rect edge)
{
    const Framing framing = EdgeToPositionAndSize(edge);
    // Glides take turns, since two at once would pull the camera to different places.
    while (animate)
        co_yield nextFrame;

    animate = true;
    SetViewSize(framing.size);
    // The exact comparison can end the loop because MoveTowards does not overshoot but lands on
    // the target itself.
    while (position() != framing.position)
    {
        SetPosition(MoveTowards(position(), framing.position, glideSpeed * Time::deltaTime()));
        co_yield nextFrame;
    }
    animate = false;
}

void LevelCamera::OnAddToSpace(Space& space)
{
    SpaceCamera::OnAddToSpace(space);
    UIManager::onScreenResize().Add(this, &LevelCamera::OnScreenResize);
    smooth = 0;
}

void LevelCamera::OnRemoveFromSpace(Space& space)
{
    SpaceCamera::OnRemoveFromSpace(space);
    // The event belongs to no single camera and would otherwise go on calling one that has left
    // its space.
    UIManager::onScreenResize().Remove(this);
}

void LevelCamera::OnScreenResize()
{
    if (const auto edges = context->Get<LevelEdges>())
        AlignToFieldEdge(edges->edge());
}

}
