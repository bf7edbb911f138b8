#pragma once

#include "engine/scene/Component.h"

class b2Body;

namespace Vantra
{

class Joint;

enum class BodyType
{
    Dynamic,
    Static
};

EnumNames<BodyType> NamesOf(BodyType);

// Lets the physics move its object. It takes the colliders of that same object, and has its centre of mass at the
// object's origin. Writing the transform teleports it. Bodies and colliders do not nest below a dynamic body.
class Rigidbody final : public Component
{
public:
    BodyType bodyType() const { return _bodyType; }
    void SetBodyType(BodyType value);
    // A body that is not simulated is out of the step, the contacts and the queries, with its colliders. Its joints
    // stay, and take up where they were when it comes back; it keeps its velocity, and forces and impulses do not reach
    // it.
    bool simulated() const { return _simulated; }
    void SetSimulated(bool value);

    float mass() const { return _mass; }
    void SetMass(float value);
    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float value);
    float linearDrag() const { return _linearDrag; }
    void SetLinearDrag(float value);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float value);
    bool freezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool value);
    // Finds the moment of impact with other dynamic bodies too, not only with static ones.
    bool continuous() const { return _continuous; }
    void SetContinuous(bool value);

    // Both are the transform's, in the world.
    Vector2 position() const;
    void SetPosition(Vector2 value);
    float rotation() const;
    void SetRotation(float degrees);
    // Where this frame's picture will show the body; for what is drawn attached to it.
    Vector2 drawnPosition() const;
    float drawnRotation() const;

    // Always zero for a static body.
    Vector2 velocity() const;
    void SetVelocity(Vector2 value);
    // In degrees a second.
    float angularVelocity() const;
    void SetAngularVelocity(float value);
    // Before any bounce of the last step.
    Vector2 velocityBeforeStep() const { return _velocityBeforeStep; }

    // Acts during the next step.
    void AddForce(Vector2 force);
    void AddImpulse(Vector2 impulse);
    void AddAngularImpulse(float impulse);

    bool IsAwake() const;
    void WakeUp();

    void Describe(Fields& fields) override;

private:
    friend class Collider;
    friend class InterpolatedPoses;
    friend class Joint;
    friend class World;

    struct Pose
    {
        Vector2 position;
        float rotation = 0;
    };

    void OnConstructed() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformChanged() override;

    void RefreshPresence();
    void EnterWorld();
    void LeaveWorld();
    void RefreshColliders() const;
    void RefreshListing();
    void ApplyMass();
    void BeforeStep();
    void AfterStep();
    bool HasMoved() const;

    b2Body* body = nullptr;
    // The enabled joints that this body is either end of.
    std::vector<Joint*> joints;
    // Its place among the world's dynamic bodies.
    std::optional<std::size_t> listIndex;
    Pose previous;
    Pose current;
    float inertia = 0;
    bool destroyed = false;

    // Box2D forgets some of these when a body changes, so this is where they live.
    BodyType _bodyType = BodyType::Dynamic;
    bool _simulated = true;
    bool _freezeRotation = false;
    bool _continuous = false;
    float _mass = 1;
    float _gravityScale = 1;
    float _linearDrag = 0;
    float _angularDrag = 0.05f;
    // These two count only while the body is out of the world.
    Vector2 _velocity;
    float _angularVelocity = 0;
    Vector2 _velocityBeforeStep;
};

}
