/*
 * Adds a physical joint to the listed tie between two neighbours, and keeps the jointed state of
 * their bodies in step with their joint lists.
 */
#include "game/field/bubbles/ChunkJoint.h"

#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "game/field/bubbles/Bubble.h"

namespace Hexpop
{

namespace
{

// Neighbours are drawn a little closer than they were placed, which keeps the structure taut.
constexpr float restDistanceFactor = 0.97f;
constexpr float frequency = 10;

}

void ChunkJoint::Apply()
{
    if (joint || !pair.a->rigidbody2D || !pair.b->rigidbody2D)
        return;
    // Points from the second bubble to the first: centres 1 unit apart are held at 0.97.
    const Vector2 offset = (pair.a->position() - pair.b->position()) * restDistanceFactor;
    joint = pair.a->body->object().Add<FixedJoint>(pair.b->rigidbody2D.ref(), offset, frequency);
    BubbleJoint::Apply();
    RefreshDrag();
}

void ChunkJoint::Break()
{
    // The base's own reference ends with its call, while RefreshDrag still needs the joint.
    const auto self = shared_from_this();
    if (joint)
        joint->Destroy();
    BubbleJoint::Break();
    // Reads the joint lists, so it must follow the base call.
    RefreshDrag();
}

void ChunkJoint::SetEnable(bool enable)
{
    if (!joint)
        return;
    BubbleJoint::SetEnable(enable);
    joint->SetEnabled(enable);
}

void ChunkJoint::RefreshDrag() const
{
    for (const auto& end : {pair.a, pair.b})
    {
        if (end && end->bubbleBody)
            end->bubbleBody->SetJointed(!end->joints.empty());
    }
}

}
