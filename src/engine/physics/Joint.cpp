/*
 * Keeps a Box2D joint in being while both of its ends have a body. Once enabled, a joint is listed
 * with its Rigidbodies, which call Connect when they enter the world, Disconnect before they leave
 * it and Retune when their mass is applied. The Box2D joint may thus be made many times over, each
 * time through the derived class's Create and Tune.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/World.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace Vantra
{

void Joint::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("connectedBody", _connectedBody);
}

void Joint::Awake()
{
    ownBody = object().Get<Rigidbody>();
    if (_connectedBody != nullptr)
        otherBody = _connectedBody;
    if (!ownBody)
        throw std::logic_error("The joint of '" + object().name + "' needs a Rigidbody");
}

b2Joint* Joint::CreateFrom(b2JointDef& definition, b2Body& a, b2Body& b)
{
    definition.bodyA = &a;
    definition.bodyB = &b;
    return World::Get().box2d.CreateJoint(&definition);
}

Joint::Spring Joint::LinearSpring(float frequency, float dampingRatio) const
{
    return SpringFor(&Rigidbody::_mass, frequency, dampingRatio);
}

Joint::Spring Joint::AngularSpring(float frequency, float dampingRatio) const
{
    return SpringFor(&Rigidbody::inertia, frequency, dampingRatio);
}

void Joint::OnEnable()
{
    for (const auto& end : {ownBody, _connectedBody})
    {
        if (end)
            end->joints.push_back(this);
    }
    // Does nothing if a body is still missing; that body's EnterWorld tries again.
    Connect();
}

void Joint::OnDisable()
{
    Disconnect();
    for (const auto& end : {ownBody, _connectedBody})
    {
        if (end)
            std::erase(end->joints, this);
    }
}

void Joint::Connect()
{
    // An empty `otherBody` means the world, but a handle that is set and has gone stale means that
    // the body is lost, and nothing may be tied in its place.
    if (joint || !ownBody || (otherBody && !*otherBody))
        return;
    b2Body* const own = ownBody->body;
    b2Body* const connected = otherBody ? (*otherBody)->body : World::Get().ground;
    if (!own || !connected || own == connected)
        return;

    joint = Create(*own, *connected);
    Tune(*joint);
    own->SetAwake(true);
    connected->SetAwake(true);
}

void Joint::Disconnect()
{
    if (!joint)
        return;
    // Box2D would not notice by itself that the two may collide again.
    World::Refilter(*joint->GetBodyB());
    // Emptied as it is destroyed, so that a second call, from the other body or from OnDisable,
    // returns early.
    World::Get().box2d.DestroyJoint(std::exchange(joint, nullptr));
}

void Joint::Retune() const
{
    if (joint)
        Tune(*joint);
}

// Two free bodies swing against each other as one of reduced mass: 2 and 3 give 6 / 5 = 1.2. At 1
// Hz omega is about 6.28, so the stiffness is about 47.4 and, at a damping ratio of 1, the damping
// about 15.1. With no connected body the own figure counts alone.
Joint::Spring Joint::SpringFor(float Rigidbody::* resistance, float frequency, float dampingRatio) const
{
    const float own = *ownBody.*resistance;
    const float other = _connectedBody ? *_connectedBody.*resistance : 0;
    const float reduced = other > 0 ? own * other / (own + other) : own;
    const float omega = 2 * pi * frequency;
    return {reduced * omega * omega, 2 * reduced * dampingRatio * omega};
}

}
