#pragma once

#include "game/meta/missions/EventMissionTask.h"

// The tasks that count what a shot or a shard runs into.
namespace Hexpop
{

// Contacts between bubbles that have some effect.
class HitCollisionTask : public SingleEventTask<&LevelEvents::onBubbleCollision>
{
protected:
    virtual bool CollisionFilter(const Bubble& bullet, const Bubble& bubble, BubbleCollisionReaction reaction) const;

private:
    void OnEvent(Bubble& bullet, Bubble& bubble, BubbleCollisionReaction reaction) final;
};

// Shots into lava.
class HitCollisionLavaTask : public HitCollisionTask
{
    bool CollisionFilter(const Bubble& bullet, const Bubble& bubble, BubbleCollisionReaction reaction) const override;
};

// Bubbles that a shard of glass pops.
class HitCollisionShardTask : public HitCollisionTask
{
    bool CollisionFilter(const Bubble& first, const Bubble& second, BubbleCollisionReaction reaction) const override;
};

class HitBalloonByBulletTask : public SingleEventTask<&LevelEvents::onBalloonHit>
{
    void OnEvent(Balloon& balloon, Bubble& bubble) override;
};

// Shots that bounce off an obstacle.
class BounceObstacleTask : public SingleEventTask<&LevelEvents::onObstacleCollision>
{
protected:
    virtual bool BodyFilter(const ObstaclePolygonBody&) const { return true; }
    virtual bool CollisionFilter(const Collision& contact) const;

private:
    void OnEvent(ObstaclePolygonBody& body, const Collision& contact) final;
};

class BounceCircleObstacleTask : public BounceObstacleTask
{
    bool BodyFilter(const ObstaclePolygonBody& body) const override;
};

// Hits that come after at least `bounce` bounces off the walls.
class BounceAndHitTask : public EventMissionTask
{
public:
    std::string FormatDescription(const std::string& text) const override;

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    int bounce = 1;

private:
    void AddEvent(LevelEvents& events) override;
    void RemoveEvent(LevelEvents& events) override;
    void OnWallBounce(Bubble*) { ++bounceCounter; }
    void OnBubbleHit(Bubble&);

    // Since the last hit.
    int bounceCounter = 0;
};

}
