#pragma once

#include "game/field/bubbles/Bubble.h"
#include "game/meta/missions/EventMissionTask.h"
#include "game/meta/missions/tasks/TaskFilters.h"
#include "game/meta/powerups/PowerUp.h"

// The tasks that count what happens to one bubble or power-up at a time.
namespace Hexpop
{

template <auto event, class Content = Bubble>
class ContentTask : public SingleEventTask<event>
{
protected:
    virtual bool BubbleFilter(const HexaSlotContent&) { return true; }

private:
    void OnEvent(Content& content) final
    {
        if (BubbleFilter(content))
            this->Count();
    }
};

// A lost shot counts too.
class FallTask : public ContentTask<&LevelEvents::onBubbleFell>
{
};

class FallByColorTask : public ByColor<FallTask>
{
};

class FallByIDTask : public ByContentID<FallTask>
{
};

class HitTask : public ContentTask<&LevelEvents::onBubbleHit>
{
};

class HitByColorTask : public ByColor<HitTask>
{
};

class HitByIdTask : public ByContentID<HitTask>
{
};

class ExplosionHitTask : public ContentTask<&LevelEvents::onBubbleHitByExplosion>
{
};

// Shots that join bubbles of their colour.
class ChunkTask : public ContentTask<&LevelEvents::onBulletChunk>
{
public:
    std::optional<std::string> GetProgress() const override { return Percentage(); }
};

class ShootTask : public ContentTask<&LevelEvents::onShoot>
{
};

class ShootByIDTask : public ByContentID<ShootTask>
{
};

// Shots of one colour in a row. One without a colour neither counts nor breaks the row.
class ShootByColorRowTask : public ShootTask
{
protected:
    bool BubbleFilter(const HexaSlotContent& bubble) override
    {
        if (bubble.colored() && std::exchange(color, bubble.color()) != bubble.color())
            counter = 0;
        return bubble.colored() != nullptr;
    }

private:
    ItemColor color = ItemColor::Red;
};

class PowerUpTask : public ContentTask<&LevelEvents::onActivatePowerup, PowerUp>
{
};

class PowerUpByIDTask : public ByContentID<PowerUpTask>
{
public:
    PowerUpByIDTask() : ByContentID("powerUpID") {}
};

}
