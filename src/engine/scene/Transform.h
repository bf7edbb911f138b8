#pragma once

#include "engine/core/Affine.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Vantra
{

// The pose of a scene object, and always its first component. Every answer is current, on inactive objects too: the
// world pose is kept only until it or one above it changes, and only where no pose above is derived from elsewhere.
// Rotations are in degrees and read back in [0, 360).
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
    void SetTilt(Vector2 degrees);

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
    // True for a pose that follows from more than its own fields, which LocalToWorld must then compute each time.
    virtual bool DerivesPose() const { return false; }

private:
    friend class SceneObject;

    enum class WorldKeeping : std::uint8_t
    {
        Unknown,
        Kept,
        Computed
    };

    bool KeepsWorld() const;

    Vector2 _position;
    float _rotation = 0;
    Vector2 _scale{1, 1};
    Vector2 _tilt;
    // Known only if the parent's is known too, so that forgetting can stop where nothing is known.
    mutable Affine world;
    mutable bool worldKnown = false;
    mutable WorldKeeping keeping = WorldKeeping::Unknown;
    // The direction of the last rotation that LocalToParent saw.
    mutable float turnDegrees = 0;
    mutable Vector2 turn = Vector2::right;
    // While SetLocalPose writes, a change is only noted.
    bool holdsNotice = false;
    bool heldNotice = false;
};

}
