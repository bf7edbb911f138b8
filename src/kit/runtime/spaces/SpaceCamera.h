#pragma once

#include "engine/render/Camera.h"
#include "kit/runtime/spaces/SpacePhysicalItem.h"

namespace Zerith
{

// The view of a space: an item whose body carries the engine's camera.
class SpaceCamera : public SpacePhysicalItem, public ISelfUpdate
{
public:
    // Snaps lengths to whole fractions of a period that grows with the view.
    struct Discretor
    {
        float scaledPeriod() const;
        float GetValue(float source) const;

        Ref<SpaceCamera> camera;
        float period = 0.05f;
    };

    using SpacePhysicalItem::SpacePhysicalItem;

    // The camera of a space was enabled or disabled. The UI listens, and binds its canvases to the one that is on.
    static Event<const Ref<Camera>&, bool>& onSwitched();

    // Moves the engine's camera at once.
    void SetPosition(Vector2 value) override;

    // Half the height and half the width of the view. The setters fire no event.
    float viewSize() const { return camera->orthographicSize; }
    void SetViewSize(float value) { camera->orthographicSize = value; }
    float viewSizeHorizontal() const { return viewSize() * camera->aspect(); }
    void SetViewSizeHorizontal(float value) { SetViewSize(value / camera->aspect()); }

    // The edges of the view. Setting one moves the camera.
    float Top() const { return position().y + viewSize(); }
    float Bottom() const { return position().y - viewSize(); }
    float Right() const { return position().x + viewSizeHorizontal(); }
    float Left() const { return position().x - viewSizeHorizontal(); }
    void SetTop(float value) { SetPosition({position().x, value - viewSize()}); }
    void SetBottom(float value) { SetPosition({position().x, value + viewSize()}); }
    void SetRight(float value) { SetPosition({value - viewSizeHorizontal(), position().y}); }
    void SetLeft(float value) { SetPosition({value + viewSizeHorizontal(), position().y}); }

    // False when the camera is disabled or has that size already.
    bool Zoom(float size);

    Discretor GetDiscretor() { return {this}; }
    Bitmap TakePicture(int width, int height) const { return camera->TakePicture(width, height); }

    void UpdateFrame(Updater& updater) override;

    Ref<Camera> camera;

    // The camera rests at the target's position less `offset`, and less `forward` turned by the target's direction.
    Ref<SpacePhysicalItem> target;
    Vector2 offset;
    Vector2 forward;
    // The radius within which a smoothed camera does not follow.
    float backlash = 0.2f;
    // The share of the distance that is closed in a second. With 0 or less the camera jumps.
    float smooth = 3;

    Event<float> onZoom;
    Event<Vector2> onMove;

protected:
    Ref<SpaceMonitorObject> EmitBody() override;
    void OnEnable() override;
    void OnDisable() override;
};

}
