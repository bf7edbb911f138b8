/*
 * Puts the bodies that moved in the last step at their drawn poses when constructed, and gives
 * them back their saved local poses when destroyed.
 */
#include "engine/physics/InterpolatedPoses.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/World.h"
#include "engine/scene/Transform.h"

namespace Vantra
{

InterpolatedPoses::InterpolatedPoses()
{
    World& world = World::Get();
    // While this is set, Rigidbody::OnTransformChanged ignores changes; otherwise every drawn pose
    // would teleport its body.
    world.posing = true;
    for (const Rigidbody* body : world.dynamicBodies)
    {
        if (!body->HasMoved())
            continue;
        Transform& transform = body->transform();
        stepped.push_back({&transform, transform.localPosition(), transform.localRotation()});
        transform.SetPose(body->drawnPosition(), body->drawnRotation());
    }
}

InterpolatedPoses::~InterpolatedPoses()
{
    for (const auto& [transform, localPosition, localRotation] : stepped)
    {
        transform->SetLocalPose(localPosition, localRotation);
    }
    // Cleared last, so that the restoring is ignored too.
    World::Get().posing = false;
}

}
