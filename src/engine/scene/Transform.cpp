/*
 * Stores a pose relative to the parent and works out the world pose on demand. LocalToWorld
 * combines the local matrices up to the root and keeps the result where KeepsWorld allows it.
 * Setters of world values convert them to the parent's space and pass them to the local setters,
 * whose changes reach the object through NotifyChanged.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace Vantra
{

void Transform::SetLocalPosition(Vector2 value)
{
    if (_position.IsExactly(value))
        return;
    _position = value;
    NotifyChanged();
}

float Transform::localRotation() const
{
    // The field keeps the value as it was given, so -90 is stored and 270 is read.
    return Repeat(_rotation, 360);
}

void Transform::SetLocalRotation(float degrees)
{
    if (_rotation == degrees)
        return;
    _rotation = degrees;
    NotifyChanged();
}

void Transform::SetLocalPose(Vector2 position, float degrees)
{
    // Notes a change of rotation here, while SetLocalPosition adds its own through NotifyChanged.
    // Listeners hear once, after both values are written, and not at all if neither changed.
    heldNotice = _rotation != degrees;
    _rotation = degrees;
    holdsNotice = true;
    SetLocalPosition(position);
    holdsNotice = false;
    if (heldNotice)
        NotifyChanged();
}

void Transform::SetLocalScale(Vector2 value)
{
    if (_scale.IsExactly(value))
        return;
    _scale = value;
    NotifyChanged();
}

Vector2 Transform::position() const
{
    const Transform* above = parent();
    // Under an unturned parent at (10, 0) with scale 2, a local (1, 0) gives (12, 0).
    return above ? above->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector2 value)
{
    const Transform* above = parent();
    SetLocalPosition(above ? above->InverseTransformPoint(value) : value);
}

float Transform::rotation() const
{
    const Transform* above = parent();
    // Wrapped again after the sum: 350 and 20 make 10.
    return above ? Repeat(above->rotation() + localRotation(), 360) : localRotation();
}

void Transform::SetRotation(float degrees)
{
    const Transform* above = parent();
    SetLocalRotation(above ? degrees - above->rotation() : degrees);
}

Vector2 Transform::scale() const
{
    const Transform* above = parent();
    return above ? above->scale() * localScale() : localScale();
}

void Transform::SetPose(Vector2 position, float degrees)
{
    const Transform* above = parent();
    if (above)
        SetLocalPose(above->InverseTransformPoint(position), degrees - above->rotation());
    else
        SetLocalPose(position, degrees);
}

void Transform::ResetLocal()
{
    SetLocalPosition(Vector2::zero);
    SetLocalRotation(0);
    SetLocalScale(Vector2::one);
    SetTilt(Vector2::zero);
}

Affine Transform::LocalToParent() const
{
    // A pose is read far more often than it is written.
    if (const float degrees = localRotation(); degrees != turnDegrees)
    {
        // The direction is worked out again only when the angle differs from the last one; the
        // initial values, 0 and right, already match.
        turnDegrees = degrees;
        turn = Vector2::FromAngle(degrees);
    }
    const Vector2 scale = localScale();
    Affine pose{turn * scale.x, turn.Perpendicular() * scale.y, localPosition()};
    if (!_tilt.IsExactly(Vector2::zero))
    {
        // The x of a unit direction is the cosine of its angle. A tilt of 60 degrees about the y
        // axis therefore halves the width, measured along the parent's axes because the turn is
        // already applied.
        const Vector2 foreshortening{Vector2::FromAngle(_tilt.y).x, Vector2::FromAngle(_tilt.x).x};
        pose.xAxis = pose.xAxis * foreshortening;
        pose.yAxis = pose.yAxis * foreshortening;
    }
    return pose;
}

Affine Transform::LocalToWorld() const
{
    if (worldKnown)
        return world;
    const Transform* above = parent();
    const Affine pose = above ? above->LocalToWorld() * LocalToParent() : LocalToParent();
    if (KeepsWorld())
    {
        // KeepsWorld is true only if the parent keeps its pose too, and the call above has just
        // made that one known.
        world = pose;
        worldKnown = true;
    }
    return pose;
}

bool Transform::KeepsWorld() const
{
    if (keeping == WorldKeeping::Unknown)
    {
        const Transform* above = parent();
        // One derived pose makes everything below it Computed, since it can change without a
        // notice. The answer holds until ResetWorldPoses runs for a new parent.
        keeping = !DerivesPose() && (!above || above->KeepsWorld()) ? WorldKeeping::Kept : WorldKeeping::Computed;
    }
    return keeping == WorldKeeping::Kept;
}

void Transform::SetTilt(Vector2 degrees)
{
    _tilt = degrees;
    // Watching components are not told of a tilt, but LocalToParent uses it, so the kept poses
    // must go.
    object().ForgetWorldPoses();
}

Transform* Transform::parent() const
{
    const SceneObject* above = object()._parent;
    return above ? &above->transform() : nullptr;
}

void Transform::Describe(Fields& fields)
{
    fields("position", _position);
    fields("rotation", _rotation);
    fields("scale", _scale);
    fields("tilt", _tilt);
}

void Transform::NotifyChanged()
{
    if (holdsNotice)
    {
        heldNotice = true;
        return;
    }
    object().NotifyTransformChanged();
}

}
