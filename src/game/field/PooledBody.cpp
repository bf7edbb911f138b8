/*
 * Strips a body of what its last owner left on it, one kind of component at a time, and skips any
 * kind that the object lacks.
 */
#include "game/field/PooledBody.h"

#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "kit/runtime/content/BaseBehaviour.h"
#include "kit/runtime/physics/Collision2DEvent.h"
#include "kit/ui/behaviours/ContentAnimator.h"

namespace Hexpop
{

void ResetPooledBody(BaseBehaviour& body)
{
    const SceneObject& object = body.object();
    if (const auto animator = object.Get<ContentAnimator>())
    {
        animator->Rewind("Destroying");
        animator->Rewind("Rollout");
    }
    if (const auto relay = object.Get<Collision2DEvent>())
        relay->Rollout();
    for (const auto& joint : object.GetAll<Joint>())
        joint->Destroy();
    for (const auto& particles : object.GetAllInChildren<ParticleSystem>(Inactive::Include))
        particles->Clear();
    if (const auto rigidbody = body.rigidbody2D())
    {
        // Out of the simulation first, so that the return to a dynamic type does not put a pooled
        // body back into play.
        rigidbody->SetSimulated(false);
        // A bubble that waited in the gun or was frozen by the edge leaves a static body behind.
        rigidbody->SetBodyType(BodyType::Dynamic);
        rigidbody->SetVelocity(Vector2::zero);
        rigidbody->SetAngularVelocity(0);
    }
    body.SetEnabled(true);
}

}
