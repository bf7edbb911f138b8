#pragma once

#include "engine/core/Rect.h"
#include "game/Game.h"
#include "kit/runtime/spaces/SpaceCamera.h"

namespace Hexpop
{

// Frames the field's edge so that it fills the field area of the screen, also after the window has changed its size.
class LevelCamera : public SpaceCamera
{
public:
    struct Framing
    {
        float size;
        Vector2 position;
    };

    LevelCamera() : SpaceCamera("SpaceCamera") {}

    static Framing EdgeToPositionAndSize(const Rect& edge);
    // Fires onMove even when the camera stays where it is.
    void AlignToFieldEdge(const Rect& edge);
    // Glides there, after any glide before it.
    Coroutine MoveTo(Rect edge);

protected:
    void OnAddToSpace(Space& space) override;
    void OnRemoveFromSpace(Space& space) override;

private:
    void OnScreenResize();

    bool animate = false;
};

}
