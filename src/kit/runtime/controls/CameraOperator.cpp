/*
 * Moves, zooms and turns a space's camera from touches, scrolling and calls to ShowPosition.
 * Catching a camera creates the TouchControl, whose routine then calls back into Control,
 * ScrollControl and OnReleaseControl. A pan, a fling or a glide moves only `position` and sets
 * `crop`, and UpdateFrame later limits the position and hands it to the camera; a pinch does both
 * at once. `drag` is the shared switch: while it is set, drift and fling rest, and a running glide
 * or straightening ends.
 */
#include "kit/runtime/controls/CameraOperator.h"

#include "engine/platform/Screen.h"
#include "kit/runtime/diagnostics/Diagnostics.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/runtime/spaces/Space.h"
#include "kit/runtime/spaces/SpaceCamera.h"

namespace Zerith
{

namespace
{

constexpr float maxTapSeconds = 0.2f;
constexpr float maxTapTravelPerScreenHeight = 0.05f;

// The share of the finger's last speed that the view keeps, and how fast it loses that, in units a second squared.
constexpr float flingShare = 0.5f;
constexpr float flingDeceleration = 3;

constexpr float driftSpeed = 4;
constexpr float driftAcceleration = 10;
// The share of a wrong zoom or rotation that is undone in a second.
constexpr float recoveryRate = 4;

// The wheel would otherwise turn the view inside out.
constexpr float minViewSize = 0.01f;

// Only for a complete touch, as TouchControl::End fills in the travel. On a screen 1000 pixels
// high, 50 pixels still count as a tap. Screen travel is used because a pan keeps the same world
// point under the finger.
bool IsTap(const TouchStory& touch)
{
    return touch.DeltaTime() < maxTapSeconds &&
           touch.completeDeltaScreenPosition->magnitude() <= maxTapTravelPerScreenHeight * Screen::size().y;
}

float FullAngle(Vector2 direction)
{
    return Repeat(direction.angle(), 360);
}

}

Ref<SpaceCamera> CameraOperatorLimiter::camera() const
{
    return cameraOperator ? cameraOperator->camera : nullptr;
}

// The operator calls Initialize when it joins a space and SetupCamera when it catches the camera,
// so a limiter set after both gets neither. Null lifts the limits.
void CameraOperator::SetLimiter(std::shared_ptr<CameraOperatorLimiter> value)
{
    _limiter = std::move(value);
    if (_limiter)
        _limiter->cameraOperator = this;
}

void CameraOperator::OnAddToSpace(Space& space)
{
    GameEntity::OnAddToSpace(space);
    if (_limiter)
        _limiter->Initialize(space);
    space.BlindCatch<SpaceCamera>([this](SpaceCamera& caught) { CatchCamera(caught); }, this);
}

void CameraOperator::CatchCamera(SpaceCamera& caught)
{
    camera = &caught;
    controls = std::make_shared<TouchControl>(caught.camera);
    context->SetArgument(controls);
    space->coroutine.Run(controls->ControlRoutine(this));
    if (!_limiter)
        return;
    // The limiter sees the camera first; then the size and the position are brought within what it
    // allows. Both steps read `camera`, which must be set by now.
    _limiter->SetupCamera(caught);
    Zoom(caught.viewSize());
    CropPosiiton();
}

bool CameraOperator::Zoom(float size)
{
    // The minimum comes last, so it holds without a limiter and also when the limiter answers with
    // less.
    return camera->Zoom(std::max(_limiter ? _limiter->CropZoom(size) : size, minViewSize));
}

Vector2 CameraOperator::GetViewSize() const
{
    return Vector2{camera->viewSizeHorizontal(), camera->viewSize()} * 2;
}

void CameraOperator::Control(std::span<TouchStory> touches)
{
    if (touches.size() == 1)
        Pan(touches[0]);
    else if (touches.size() > 1)
        Pinch(touches[0], touches[1]);
}

void CameraOperator::Pan(TouchStory& touch)
{
    if (touch.IsBegan())
    {
        velocity = {};
        drag = true;
    }
    // A finger left over from an ended gesture finds `drag` off and moves nothing until a new
    // touch begins.
    if (!drag)
        return;

    if (allowToMove)
    {
        // With the finger going from 5 to 7, the camera moves by -2 and the finger is over 5
        // again. If it then rests, the next delta is 0; without the correction it would be -2 and
        // the view would jerk back.
        position -= touch.deltaWorldPosition;
        // Where the finger will be once the camera has moved.
        touch.currentWorldPosition -= touch.deltaWorldPosition;
    }
    crop = true;
    if (!touch.IsComplete())
        return;

    drag = false;
    // A last step of 0.1 units in 0.02 s leaves a speed of 2.5 the other way, which the
    // deceleration of 3 uses up in about 0.8 s. The check on the time avoids a division by zero.
    if (allowToMove && Time::deltaTime() > 0)
        velocity = touch.deltaWorldPosition * -flingShare / Time::deltaTime();
    if (IsTap(touch))
        space->clickables.Click(touch.currentWorldPosition, camera->viewSize());
}

void CameraOperator::Pinch(TouchStory& a, TouchStory& b)
{
    const Vector2 span = b.currentScreenPosition - a.currentScreenPosition;
    if (a.IsBegan() || b.IsBegan())
    {
        velocity = {};
        beginZoom = span.magnitude();
        beginCameraSize = camera->viewSize();
        drag = true;
        return;
    }
    if (!drag)
        return;

    // Fingers on one point give neither a direction nor a ratio.
    const Vector2 previousSpan = span - (b.deltaScreenPosition - a.deltaScreenPosition);
    const bool apart = span != Vector2::zero && previousSpan != Vector2::zero;
    const bool zooms = allowToZoom && apart;
    // The difference may be off by a full turn, which does no harm to a rotation: fingers turning
    // from 350 to 5 degrees give 345, the same as -15.
    const float angle = allowToRotate && apart ? FullAngle(previousSpan) - FullAngle(span) : 0;
    const float moveRatio = zooms ? previousSpan.magnitude() / span.magnitude() : 1;
    // Fingers that began on one point left a distance of 0, which would make every size 0. The
    // first real distance takes its place.
    if (beginZoom == 0)
        beginZoom = span.magnitude();

    Transform& view = camera->camera->transform();
    camera->SetDirection(camera->direction() + angle);
    view.SetLocalRotation(camera->direction());

    // The size is reckoned from the start of the pinch, so errors do not add up over the frames:
    // 200 pixels at size 5, now 250 pixels, gives 4.
    if (const float size = zooms ? beginZoom / span.magnitude() * beginCameraSize : 0; zooms && Zoom(size))
        Diagnostics::Log("Scene Zoom", "UI", size);

    if (allowToMove)
    {
        const Vector2 center = (a.currentWorldPosition + b.currentWorldPosition) / 2;
        position -= (a.deltaWorldPosition + b.deltaWorldPosition) / 2;
        // `moveRatio` covers this frame alone. Fingers spreading from 200 to 250 pixels give 0.8,
        // which brings the position a fifth of the way to the point between them, so the view
        // closes in on the fingers and not on its own centre.
        position = center + (position - center).Rotated(angle) * moveRatio;
        CropPosiiton();
        camera->SetPosition(position);
    }

    // The view has changed under the fingers. Taking their world positions anew keeps the camera's
    // own motion out of the next frame's deltas.
    for (TouchStory* const touch : {&a, &b})
        touch->currentWorldPosition = controls->ScreenToWorldPosition(touch->currentScreenPosition);
    // If one finger stays down, `drag` stays set and Pan carries on with it, though that touch did
    // not begin there.
    if (a.IsComplete() && b.IsComplete())
        drag = false;
}

void CameraOperator::OnReleaseControl()
{
    drag = false;
    GlobalCoroutine::Run(Straightening());
}

void CameraOperator::ScrollControl(float scroll)
{
    if (!allowToZoom)
        return;
    Zoom(camera->viewSize() + scroll);
    crop = true;
    Diagnostics::Log("Scene ZoomH", "UI", camera->viewSize());
    Diagnostics::Log("Scene ZoomW", "UI", camera->viewSizeHorizontal());
}

// Needs a caught camera, as the glide reads its size before its first check. The fling is stopped
// so that it does not pull against the glide.
void CameraOperator::ShowPosition(Vector2 target, float size, float duration)
{
    velocity = {};
    GlobalCoroutine::Run(Showing(target, size, duration));
}

void CameraOperator::UpdateFrame(Updater& updater)
{
    if (!camera)
        return;

    // Drift comes before the fling because it works by changing `velocity`, and both come before
    // the cropping, which has the last word.
    if (!drag && _limiter)
        DriftWithinLimits();
    if (!drag && !velocity.IsExactly(Vector2::zero))
    {
        velocity = MoveTowards(velocity, Vector2::zero, flingDeceleration * Time::deltaTime());
        position += velocity * updater.deltaTime();
        crop = true;
    }

    if (crop && allowToMove)
    {
        CropPosiiton();
        camera->SetPosition(position);
    }
    // Cleared even when moving is not allowed, so an old request is not carried out once it is
    // allowed again.
    crop = false;
}

void CameraOperator::DriftWithinLimits()
{
    if (const Vector2 offset = _limiter->GetOffset(position, GetViewSize()); offset != Vector2::zero)
    {
        const Vector2 back = -offset.normalized() * (driftSpeed - offset.magnitude());
        velocity = MoveTowards(velocity, back, driftAcceleration * Time::deltaTime());
    }

    const float size = camera->viewSize();
    if (const float target = _limiter->GetZoomTarget(size); target != size)
    {
        // The step shrinks with the distance, so the zoom slows as it nears the target: 1 unit
        // off, a frame of 0.02 s takes back 0.08.
        Zoom(MoveTowards(size, target, std::abs(size - target) * recoveryRate * Time::deltaTime()));
        crop = true;
    }
}

void CameraOperator::CropPosiiton()
{
    Vector2 cropped;
    if (!_limiter || !_limiter->CropPosition(position, cropped, GetViewSize()))
        return;

    const Vector2 push = cropped - position;
    // Only motion that still heads outwards is stopped, each axis by itself, so the view can slide
    // along an edge. Cropped from 12 to 10, the push is -2: a speed of 3 becomes 0, a speed of -3
    // stays.
    if (push.x * velocity.x < 0)
        velocity.x = 0;
    if (push.y * velocity.y < 0)
        velocity.y = 0;
    position = cropped;
}

// With rotation off it waits for the next gesture, so that a view left turned straightens once rotation is on again.
Coroutine CameraOperator::Straightening()
{
    // Fixed at release, so any angle takes a quarter of a second: 30 degrees are undone at 120 a
    // second.
    const float speed = std::abs(DeltaAngle(camera->direction(), 0)) * recoveryRate;
    while (IsAlive() && camera && !drag && !(allowToRotate && DeltaAngle(camera->direction(), 0) == 0))
    {
        if (allowToRotate)
            camera->SetDirection(MoveTowardsAngle(camera->direction(), 0, speed * Time::deltaTime()));
        co_yield nextFrame;
    }
}

Coroutine CameraOperator::Showing(Vector2 target, float size, float duration)
{
    if (size == keepSize)
        size = camera->viewSize();
    if (_limiter)
        size = _limiter->CropZoom(size);
    const float sizeDistance = std::abs(camera->viewSize() - size);
    const float distance = Distance(position, target);

    while (camera->viewSize() != size || position != target)
    {
        co_yield nextFrame;
        if (!IsAlive() || !camera || drag)
            co_return;
        // Each step is a share of the whole way, so size and position arrive together. Without a
        // positive duration a single step does it all.
        const float share = duration > 0 ? Time::deltaTime() / duration : 1;
        camera->Zoom(MoveTowards(camera->viewSize(), size, sizeDistance * share));
        position = MoveTowards(position, target, distance * share);
        crop = true;
    }
}

}
