#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Joint;
struct b2JointDef;

namespace Vantra
{

class Rigidbody;

// Ties the origin of its object's Rigidbody to another body, or to the world. It holds while it is enabled and both
// bodies are in the world, whatever their types; it never breaks by force, and lets go for good of a body that returns
// to the pool.
class Joint : public Component
{
public:
    // A joint goes at once, not at the end of the frame.
    void Destroy() { DestroyNow(); }

    const Ref<Rigidbody>& connectedBody() const { return _connectedBody; }

    void Describe(Fields& fields) override;

protected:
    struct Spring
    {
        float stiffness = 0;
        float damping = 0;
    };

    explicit Joint(Ref<Rigidbody> connectedBody) : _connectedBody(std::move(connectedBody)) {}

    void Awake() override;

    // `connected` is a static body at the origin when the joint has no connected body.
    virtual b2Joint* Create(b2Body& own, b2Body& connected) const = 0;
    // Sets whatever depends on the bodies' masses.
    virtual void Tune(b2Joint& /*joint*/) const {}

    static b2Joint* CreateFrom(b2JointDef& definition, b2Body& a, b2Body& b);
    // These go by the masses that the bodies have when they are dynamic. A frequency of 0 gives no spring.
    Spring LinearSpring(float frequency, float dampingRatio) const;
    Spring AngularSpring(float frequency, float dampingRatio) const;

private:
    friend class Rigidbody;

    void OnEnable() override;
    void OnDisable() override;

    void Connect();
    void Disconnect();
    void Retune() const;
    Spring SpringFor(float Rigidbody::* resistance, float frequency, float dampingRatio) const;

    Ref<Rigidbody> _connectedBody;
    Ref<Rigidbody> ownBody;
    // Empty for a joint to the world.
    std::optional<Handle<Rigidbody>> otherBody;
    b2Joint* joint = nullptr;
};

}
