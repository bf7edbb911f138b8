/*
 * Counts contacts that the level's events report. The collision and obstacle tasks pass each
 * contact through virtual filters and count it when they agree, so a narrower task overrides just
 * a filter. BounceAndHitTask instead subscribes to two events itself, gathers wall bounces and
 * settles them at the next bubble hit.
 */
#include "game/meta/missions/tasks/ContactTasks.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/Collision.h"
#include "game/field/bubbles/BubbleBody.h"
#include "game/field/bubbles/BubbleCollision.h"
#include "game/field/kinds/Glass.h"
#include "game/field/kinds/Lava.h"
#include "game/field/obstacles/ObstaclePolygonBody.h"
#include "kit/serialization/Serializator.h"

#include <utility>

namespace Hexpop
{

bool HitCollisionTask::CollisionFilter(const Bubble&, const Bubble&, BubbleCollisionReaction reaction) const
{
    return reaction != BubbleCollisionReaction::None;
}

void HitCollisionTask::OnEvent(Bubble& bullet, Bubble& bubble, BubbleCollisionReaction reaction)
{
    if (CollisionFilter(bullet, bubble, reaction))
        Count();
}

bool HitCollisionLavaTask::CollisionFilter(const Bubble& bullet, const Bubble& bubble,
                                           BubbleCollisionReaction reaction) const
{
    // The base filter still applies, so running into lava without any effect does not count.
    return HitCollisionTask::CollisionFilter(bullet, bubble, reaction) && bullet.IsShot() &&
           dynamic_cast<const Lava*>(&bubble);
}

// Only the side of a contact that reacts first reports it, since the victim is popping by the other's turn. The report
// names that side first, and its reaction calls the other one the bullet.
bool HitCollisionShardTask::CollisionFilter(const Bubble& first, const Bubble& second,
                                            BubbleCollisionReaction reaction) const
{
    using enum BubbleCollisionReaction;
    const auto isShard = [](const Bubble& bubble) {
        const auto* const glass = dynamic_cast<const Glass*>(&bubble);
        return glass && glass->isShard;
    };
    // HitBullet from a first side that is a shard means that the shard popped the other bubble.
    // HitMe with a shard on the second side means that the shard popped the first. A shard that is
    // popped by an ordinary bubble matches neither case.
    return (isShard(first) && HasAny(reaction, HitBullet)) || (isShard(second) && HasAny(reaction, HitMe));
}

void HitBalloonByBulletTask::OnEvent(Balloon&, Bubble& bubble)
{
    if (bubble.IsShot())
        Count();
}

bool BounceObstacleTask::CollisionFilter(const Collision& contact) const
{
    // A contact may come without an object, and the object need not belong to a bubble. Neither
    // counts.
    const auto bubble = contact.other.object ? BubbleBody::BubbleOf(*contact.other.object) : nullptr;
    return bubble && bubble->IsShot();
}

void BounceObstacleTask::OnEvent(ObstaclePolygonBody& body, const Collision& contact)
{
    if (BodyFilter(body) && CollisionFilter(contact))
        Count();
}

bool BounceCircleObstacleTask::BodyFilter(const ObstaclePolygonBody& body) const
{
    return static_cast<bool>(body.collider().As<CircleCollider>());
}

std::string BounceAndHitTask::FormatDescription(const std::string& text) const
{
    return FormatReplace(EventMissionTask::FormatDescription(text), "bounce", bounce);
}

void BounceAndHitTask::Serialize(Writer& writer) const
{
    EventMissionTask::Serialize(writer);
    writer.Write("bounce", bounce);
}

void BounceAndHitTask::Deserialize(const Reader& reader)
{
    EventMissionTask::Deserialize(reader);
    reader.Read("bounce", bounce);
}

void BounceAndHitTask::AddEvent(LevelEvents& events)
{
    // Bounces left over from an earlier start must not help the first hit of this one.
    bounceCounter = 0;
    events.onBubbleHit.Add(this, &BounceAndHitTask::OnBubbleHit);
    events.onWallBounce.Add(this, &BounceAndHitTask::OnWallBounce);
}

void BounceAndHitTask::RemoveEvent(LevelEvents& events)
{
    events.onBubbleHit.Remove(this);
    events.onWallBounce.Remove(this);
}

void BounceAndHitTask::OnBubbleHit(Bubble&)
{
    // Every hit clears the bounces, whether they were enough or not. With `bounce` at 2, a hit
    // after three bounces counts, and another right behind it finds 0 and does not.
    if (std::exchange(bounceCounter, 0) >= bounce)
        Count();
}

}
