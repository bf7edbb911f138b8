/*
 * Moves a camera item after its target and reports moves, zooms and switching to listeners.
 * UpdateFrame works out the new place and hands it to SetPosition, which also moves the Camera
 * that EmitBody found in the body. Until there is a body, UpdateFrame does nothing.
 */
#include "kit/runtime/spaces/SpaceCamera.h"

#include "engine/core/ProcessWide.h"

namespace Zerith
{

float SpaceCamera::Discretor::scaledPeriod() const
{
    return std::ceil(camera->viewSize() * period);
}

float SpaceCamera::Discretor::GetValue(float source) const
{
    // A source of more than twice the period would otherwise divide by zero.
    const float parts = std::nearbyint(scaledPeriod() / source);
    // Fits the source to a whole fraction of the period. With a scaled period of 12, a source of 5
    // gives 2 parts and so 6; a source of 30 gives 0 parts and so 12.
    return scaledPeriod() / (parts == 0 ? Sign(source) : parts);
}

Event<const Ref<Camera>&, bool>& SpaceCamera::onSwitched()
{
    struct Shared
    {
        Event<const Ref<Camera>&, bool> onSwitched;
    };
    return ProcessWide<Shared>().onSwitched;
}

void SpaceCamera::SetPosition(Vector2 value)
{
    if (value == position())
        return;
    SpacePhysicalItem::SetPosition(value);
    if (camera)
        camera->transform().SetPosition(value);
    onMove(value);
}

bool SpaceCamera::Zoom(float size)
{
    if (!enabled() || viewSize() == size)
        return false;
    SetViewSize(size);
    onZoom(size);
    return true;
}

void SpaceCamera::UpdateFrame(Updater& updater)
{
    if (!target || !camera)
        return;
    // The target moves first, or the camera would trail it by a frame.
    target->SureToUpdate(updater);

    const Vector2 from = position();
    const Vector2 lead = forward.Rotated(target->direction());
    if (smooth <= 0)
    {
        // Listeners hear of the rest without the lead first.
        SetPosition(target->position() - offset);
        if (!forward.IsExactly(Vector2::zero))
            SetPosition(position() - lead);
    }
    else if (const Vector2 delta = from - target->position() + offset + lead; delta.magnitude() > backlash)
        SetPosition(from - (delta - delta.normalized() * backlash) * (updater.deltaTime() * smooth));

    if (position() != from)
        onMove(position());
}

Ref<SpaceMonitorObject> SpaceCamera::EmitBody()
{
    const auto emitted = SpacePhysicalItem::EmitBody();
    camera = emitted->object().Get<Camera>();
    return emitted;
}

void SpaceCamera::OnEnable()
{
    SpacePhysicalItem::OnEnable();
    onSwitched()(camera, true);
}

void SpaceCamera::OnDisable()
{
    SpacePhysicalItem::OnDisable();
    onSwitched()(camera, false);
}

}
