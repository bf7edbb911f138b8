#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <vector>

namespace Vantra
{

class Collider;
class Rigidbody;
class SceneObject;

// A contact as one of its two sides, the receiver, sees it. The figures are those of the moment of contact: by the time
// it is delivered the bodies have bounced and moved on.
struct Collision
{
    struct Side
    {
        Ref<SceneObject> object;
        Ref<Collider> collider;
        // Empty for a collider that stands alone.
        Ref<Rigidbody> rigidbody;
        Vector2 position;
    };

    Side self;
    Side other;
    // One or two; none when the contact ends.
    std::vector<Vector2> points;
    // Points at the receiver.
    Vector2 normal;
    // The other side's velocity less the receiver's.
    Vector2 relativeVelocity;
};

enum class ContactPhase
{
    Enter,
    // Once in every later step, unless both sides are at rest.
    Stay,
    Exit
};

// For components that want the contacts of their object's colliders; they get them even while disabled. The calls come
// after the physics step, so they may do anything to any body.
class IContactListener
{
public:
    virtual ~IContactListener() = default;

    virtual void OnCollision(ContactPhase, const Collision&) {}
    // One of the two colliders is a trigger.
    virtual void OnTrigger(ContactPhase, Collider& /*other*/) {}
};

}
