/*
 * Finds bubbles near a point and fits a shot into the hexagonal lattice of the bubble it hit.
 * SnapShot takes the lattice's turn from the target, places the shot in the nearest slot, and then
 * pulls matching neighbours into line and merges their chunks into the target's.
 */
#include "game/field/gun/Snapping.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/field/Measures.h"
#include "game/field/bubbles/Bubble.h"
#include "game/field/bubbles/Chunk.h"
#include "kit/utilities/math/Vectors.h"

namespace Hexpop
{

namespace
{

constexpr float degreesBetweenSlots = 60;
// Reaches into the six slots around, and no further.
constexpr float neighbourReach = 0.75f * slotPitch;

}

std::vector<Ref<Bubble>> CastBubbles(Vector2 center, float radius)
{
    std::vector<Ref<Bubble>> bubbles;
    for (const auto& collider : Physics::OverlapCircle(center, radius))
    {
        if (auto bubble = BubbleBody::BubbleOf(collider->object()))
            bubbles.push_back(std::move(bubble));
    }
    return bubbles;
}

Vector2 NearestSlot(Vector2 center, float rotation, Vector2 point)
{
    // Rounds to the nearest sixth of a turn. With a rotation of 10 and a point at 95 degrees, 85 /
    // 60 rounds to 1, so the slot lies at 70 degrees.
    const float slot = std::nearbyint((Angle(point - center) - rotation) / degreesBetweenSlots);
    return center + Vector2::FromAngle(rotation + slot * degreesBetweenSlots) * slotPitch;
}

void SnapShot(Bubble& shot, Bubble& target)
{
    const float rotation = target.rigidbody2D->rotation();
    const Vector2 slot = NearestSlot(target.position(), rotation, shot.position());
    shot.SetPosition(slot);
    shot.rigidbody2D->SetRotation(rotation);
    shot.rigidbody2D->SetVelocity(Vector2::zero);
    shot.TakeOverContacts();

    // A lone target first gets a chunk of its own, so that the shot has one to join.
    if (!target.chunk())
        std::make_shared<Chunk>()->Add(target);
    const auto chunk = target.chunk();
    chunk->AddWithJoints(shot);

    std::vector<Ref<Bubble>> neighbours = CastBubbles(slot, neighbourReach);
    std::erase_if(neighbours, [&](const Ref<Bubble>& each) {
        return each == &shot || each == &target || !each->IsLasting() || !each->IsChunkFriendWith(shot);
    });
    // The target was filtered out above and is put back in front, so it is jointed whatever the
    // cast found.
    neighbours.emplace(neighbours.begin(), &target);

    for (const auto& neighbour : neighbours)
    {
        neighbour->SetPosition(NearestSlot(slot, rotation, neighbour->position()));
        neighbour->JointWith(shot);
        // One that was falling past has no chunk, and is only jointed.
        if (const auto other = neighbour->chunk())
            chunk->AddWithJoints(*other);
    }
}

}
