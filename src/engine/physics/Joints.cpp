/*
 * Translates the settings of each kind of joint into Box2D definitions. Create supplies the
 * geometry, and Tune, called right after it and again whenever a mass is applied, supplies
 * stiffness and damping, so that a spring keeps its frequency when a body grows heavier.
 * DistanceJoint has no Tune, as its limits do not depend on mass.
 */
#include "engine/physics/Joints.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/World.h"
#include "engine/scene/Transform.h"

namespace Vantra
{

namespace
{

// One target joint may have to carry hundreds of bodies.
constexpr float maxTargetForce = 1e6f;

// b2Joint itself has no such setters. The cast is unchecked, so `SoftJoint` must be the class that
// the caller's Create made.
template <class SoftJoint>
void SetSpring(b2Joint& joint, const auto& spring)
{
    static_cast<SoftJoint&>(joint).SetStiffness(spring.stiffness);
    static_cast<SoftJoint&>(joint).SetDamping(spring.damping);
}

}

FixedJoint::FixedJoint(Ref<Rigidbody> connectedBody, Vector2 offset, float frequency, float dampingRatio)
    : Joint(std::move(connectedBody)), offset(offset), frequency(frequency), dampingRatio(dampingRatio)
{
}

void FixedJoint::Describe(Fields& fields)
{
    Joint::Describe(fields);
    fields("offset", offset);
    fields("frequency", frequency);
    fields("dampingRatio", dampingRatio);
}

void FixedJoint::Awake()
{
    Joint::Awake();
    // Taken once, on waking, so that a joint made anew later restores this arrangement and not the
    // one the bodies have by then. The offset is turned into the connected body's frame: with that
    // body at 90 degrees, (1, 0) becomes (0, -1).
    const float connectedDegrees = connectedBody() ? connectedBody()->rotation() : 0;
    connectedAnchor = offset.Rotated(-connectedDegrees);
    // Connected less own, the order in which Box2D takes the angle of B less that of A.
    restDegrees = connectedDegrees - transform().rotation();
}

b2Joint* FixedJoint::Create(b2Body& own, b2Body& connected) const
{
    // Box2D's angles count whole turns; the joint must not try to unwind them.
    const float degrees = (connected.GetAngle() - own.GetAngle()) * radiansToDegrees;
    b2WeldJointDef definition;
    // The multiple of whole turns nearest to the present angle is kept. With bodies 725 degrees
    // apart and a rest angle of 0, DeltaAngle gives -5 and the reference is 720: the weld corrects
    // 5 degrees, not two turns.
    definition.referenceAngle = (degrees + DeltaAngle(degrees, restDegrees)) * degreesToRadians;
    // Anchor A keeps its default, the origin of the own body.
    definition.localAnchorB = ToBox2D(connectedAnchor);
    return CreateFrom(definition, own, connected);
}

void FixedJoint::Tune(b2Joint& joint) const
{
    SetSpring<b2WeldJoint>(joint, AngularSpring(frequency, dampingRatio));
}

TargetJoint::TargetJoint(Vector2 target, float frequency) : Joint(nullptr), target(target), frequency(frequency) {}

void TargetJoint::Describe(Fields& fields)
{
    Joint::Describe(fields);
    fields("target", target);
    fields("frequency", frequency);
}

b2Joint* TargetJoint::Create(b2Body& own, b2Body& connected) const
{
    // The first target decides where the joint takes hold of the body.
    b2MouseJointDef definition;
    definition.target = own.GetPosition();
    definition.maxForce = maxTargetForce;
    // A mouse joint pulls its body B, so the own body goes second here, unlike in the other
    // joints.
    b2Joint* const created = CreateFrom(definition, connected, own);
    static_cast<b2MouseJoint*>(created)->SetTarget(ToBox2D(target));
    return created;
}

void TargetJoint::Tune(b2Joint& joint) const
{
    SetSpring<b2MouseJoint>(joint, LinearSpring(frequency, 1));
}

SpringJoint::SpringJoint(Ref<Rigidbody> connectedBody, float distance, float frequency, float dampingRatio)
    : Joint(std::move(connectedBody)), distance(distance), frequency(frequency), dampingRatio(dampingRatio)
{
}

void SpringJoint::Describe(Fields& fields)
{
    Joint::Describe(fields);
    fields("distance", distance);
    fields("frequency", frequency);
    fields("dampingRatio", dampingRatio);
}

b2Joint* SpringJoint::Create(b2Body& own, b2Body& connected) const
{
    b2DistanceJointDef definition;
    // Only the rest length is set; the limits keep their wide defaults, so the spring can stretch
    // and shrink.
    definition.length = distance;
    return CreateFrom(definition, own, connected);
}

void SpringJoint::Tune(b2Joint& joint) const
{
    SetSpring<b2DistanceJoint>(joint, LinearSpring(frequency, dampingRatio));
}

DistanceJoint::DistanceJoint(Ref<Rigidbody> connectedBody, float minDistance, float maxDistance)
    : Joint(std::move(connectedBody)), minDistance(minDistance), maxDistance(maxDistance)
{
}

void DistanceJoint::Describe(Fields& fields)
{
    Joint::Describe(fields);
    fields("minDistance", minDistance);
    fields("maxDistance", maxDistance);
}

b2Joint* DistanceJoint::Create(b2Body& own, b2Body& connected) const
{
    b2DistanceJointDef definition;
    // No stiffness is ever set, so `length` pulls at nothing and the two limits do the work.
    definition.length = definition.maxLength = maxDistance;
    definition.minLength = minDistance;
    // Box2D keeps jointed bodies from colliding unless told otherwise.
    definition.collideConnected = true;
    return CreateFrom(definition, own, connected);
}

}
