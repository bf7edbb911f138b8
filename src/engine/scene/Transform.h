#pragma once

#include "engine/core/Affine.h"
#include "engine/scene/Component.h"

namespace Vantra
{

// The pose of a scene object, and always its first component. Nothing is cached, so every answer is current, on
// inactive objects too. Rotations are in degrees and read back in [0, 360).
class Transform : public Component
{
public:
    // A subclass may derive its pose from something else, as a rectangle does from its anchors.
    virtual Vector2 localPosition() const { return _position; }
    virtual void SetLocalPosition(Vector2 value);
    virtual float localRotation() const;
    void SetLocalRotation(float degrees);
    // Both at once, which tells the components once.
    void SetLocalPose(Vector2 position, float degrees);
    virtual Vector2 localScale() const { return _scale; }
    void SetLocalScale(Vector2 value);
    void SetLocalScale(float uniform) { SetLocalScale({uniform, uniform}); }

    // Turns about the x and y axes. The scene is flat, so all they do is foreshorten the picture.
    Vector2 tilt() const { return _tilt; }
    void SetTilt(Vector2 degrees) { _tilt = degrees; }

    Vector2 position() const;
    void SetPosition(Vector2 value);
    float rotation() const;
    void SetRotation(float degrees);
    void SetPose(Vector2 position, float degrees);
    // The product of the local scales from the root down.
    Vector2 scale() const;

    // Zero position and rotation, scale one.
    void ResetLocal();

    Affine LocalToParent() const;
    Affine LocalToWorld() const;
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().TransformPoint(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return LocalToWorld().Inverse().TransformPoint(world); }

    // Null at the top level.
    Transform* parent() const;

    void Describe(Fields& fields) override;

protected:
    void NotifyChanged();

private:
    Vector2 _position;
    float _rotation = 0;
    Vector2 _scale{1, 1};
    Vector2 _tilt;
    // While SetLocalPose writes, a change is only noted.
    bool holdsNotice = false;
    bool heldNotice = false;
};

}
