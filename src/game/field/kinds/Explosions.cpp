/*
 * Pushes the bodies around a point and hits the bubbles near it, in one pass over the colliders
 * that a circle overlaps.
 */
#include "game/field/kinds/Explosions.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/field/Measures.h"
#include "game/field/bubbles/Bubble.h"
#include "game/level/session/LevelEvents.h"

namespace Hexpop
{

void Explosions::Explode(Vector2 position, float forceRadius, float damageRadius, float force)
{
    const float forceReach = forceRadius * bubbleRadius;
    const float damageReach = damageRadius * bubbleRadius;
    // Guards the division below. It also means that without a force radius there is no damage.
    if (forceReach <= 0)
        return;

    for (const auto& collider : Physics::OverlapCircle(position, forceReach))
    {
        const Vector2 offset = collider->transform().position() - position;
        const float distance = offset.magnitude();
        // At half the reach a force of 15 pushes with 7.5.
        const Vector2 impulse = offset.normalized() * (force * (1 - distance / forceReach));
        if (const auto rigidbody = collider->rigidbody())
            rigidbody->AddImpulse(impulse);

        const auto bubble = BubbleBody::BubbleOf(collider->object());
        // Comes after the push, so bubbles that cannot be destroyed are still moved.
        if (damageReach <= 0 || distance > damageReach || !bubble || !bubble->destroyable() || bubble->destroying())
            continue;
        // Set before the hit, because Glass throws its shards along it.
        bubble->hitDirection = impulse.normalized();
        bubble->events().onBubbleHitByExplosion(*bubble);
        bubble->Hit();
    }
}

}
