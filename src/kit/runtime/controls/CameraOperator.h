#pragma once

#include "kit/runtime/controls/CameraOperatorLimiter.h"
#include "kit/runtime/controls/TouchControl.h"
#include "kit/runtime/spaces/GameEntity.h"

namespace Zerith
{

// Turns touches into pans, pinches, twists and taps in the view of its space's camera. Its TouchControl, which others
// may listen to, is an argument of the context from the moment there is a camera.
class CameraOperator : public GameEntity, public ISelfUpdate, public ITouchControlProvider
{
public:
    // For ShowPosition.
    static constexpr float keepSize = -1;

    const std::shared_ptr<CameraOperatorLimiter>& limiter() const { return _limiter; }
    void SetLimiter(std::shared_ptr<CameraOperatorLimiter> value);

    bool Zoom(float size);
    // The full width and height.
    Vector2 GetViewSize() const;
    // Glides there, unless a touch takes over.
    void ShowPosition(Vector2 target, float size, float duration);

    void UpdateFrame(Updater& updater) override;

    void Control(std::span<TouchStory> touches) override;
    void OnReleaseControl() override;
    bool IsAliveControls() const override { return true; }
    bool IsControl() const override { return enabled(); }
    void ScrollControl(float scroll) override;

    std::shared_ptr<TouchControl> controls;
    Ref<SpaceCamera> camera;
    bool allowToRotate = true;
    bool allowToZoom = true;
    bool allowToMove = true;

protected:
    void OnAddToSpace(Space& space) override;

private:
    void CatchCamera(SpaceCamera& caught);
    void Pan(TouchStory& touch);
    void Pinch(TouchStory& a, TouchStory& b);
    void DriftWithinLimits();
    void CropPosiiton();
    Coroutine Straightening();
    Coroutine Showing(Vector2 target, float size, float duration);

    std::shared_ptr<CameraOperatorLimiter> _limiter;
    // Where the operator wants the camera, and the inertia of a pan.
    Vector2 position;
    Vector2 velocity;
    // The wanted position is still to be limited and applied.
    bool crop = false;
    // A gesture is in control.
    bool drag = false;
    float beginCameraSize = 1;
    // The distance between the fingers when the pinch began, in pixels.
    float beginZoom = 1;
};

}
