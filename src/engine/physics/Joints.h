#pragma once

#include "engine/physics/Joint.h"

// The kinds of joint. Their settings are fixed once they have woken. Frequencies are in hertz.
namespace Vantra
{

// Welds two bodies at the angle they have when the joint wakes. They do not collide with each other.
class FixedJoint final : public Joint
{
public:
    // `offset` leads from the connected body to where this one is held, along the world's axes as the bodies stand now.
    // The frequency softens the angle alone; 0 is rigid.
    explicit FixedJoint(Ref<Rigidbody> connectedBody = nullptr, Vector2 offset = {}, float frequency = 0,
                        float dampingRatio = 0);

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    b2Joint* Create(b2Body& own, b2Body& connected) const override;
    void Tune(b2Joint& joint) const override;

    Vector2 offset;
    float frequency;
    float dampingRatio;
    // In the connected body's frame.
    Vector2 connectedAnchor;
    float restDegrees = 0;
};

// Pulls a body to a point of the world with a critically damped spring.
class TargetJoint final : public Joint
{
public:
    explicit TargetJoint(Vector2 target = {}, float frequency = 5);

    void Describe(Fields& fields) override;

private:
    b2Joint* Create(b2Body& own, b2Body& connected) const override;
    void Tune(b2Joint& joint) const override;

    Vector2 target;
    float frequency;
};

// A spring of the given rest length. The bodies do not collide with each other.
class SpringJoint final : public Joint
{
public:
    explicit SpringJoint(Ref<Rigidbody> connectedBody = nullptr, float distance = 1, float frequency = 1,
                         float dampingRatio = 0);

    void Describe(Fields& fields) override;

private:
    b2Joint* Create(b2Body& own, b2Body& connected) const override;
    void Tune(b2Joint& joint) const override;

    float distance;
    float frequency;
    float dampingRatio;
};

// Keeps two bodies between two distances: a rope when the least is 0, a rod when both are equal. The bodies collide.
class DistanceJoint final : public Joint
{
public:
    explicit DistanceJoint(Ref<Rigidbody> connectedBody = nullptr, float minDistance = 0, float maxDistance = 1);

    void Describe(Fields& fields) override;

private:
    b2Joint* Create(b2Body& own, b2Body& connected) const override;

    float minDistance;
    float maxDistance;
};

}
