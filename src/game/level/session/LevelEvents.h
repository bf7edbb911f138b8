#pragma once

#include "engine/core/Event.h"
#include "game/Game.h"

namespace Vantra
{
struct Collision;
}

namespace Zerith
{
class LiveContext;
}

namespace Hexpop
{

class Balloon;
class Bubble;
class Chunk;
class HexaSlotContent;
class LevelTask;
class ObstaclePolygonBody;
class PowerUp;
enum class BubbleCollisionReaction;

// The event hub of a play session: an argument of its context.
struct LevelEvents
{
    // Throws NullReference when the context has none.
    static LevelEvents& Of(const Ref<LiveContext>& context);

    // The destruction has ended, and the content is about to be killed. The second follows the first.
    Event<HexaSlotContent&> onSlotContentDestroyed;
    Event<> onSomeContentDestroyed;
    // A frame after the hit; also for a bubble that fell out.
    Event<HexaSlotContent&> onStartDestroying;

    Event<Chunk&> onChankHit;
    // The shot fell out through the bottom edge.
    Event<> onLostBubble;
    // Makes the next check for a completed level come at once.
    Event<> onTaskStateCheck;
    // A chunk's wave of hits has ended.
    Event<> onAfterHit;
    // Out through the bottom edge; the shot too.
    Event<Bubble&> onBubbleFell;
    Event<Bubble&> onBubbleHit;
    Event<Bubble&> onBubbleHitByExplosion;
    Event<Balloon&, Bubble&> onBalloonHit;

    Event<Bubble&> onShoot;
    // Null when what touched the wall or the ceiling is no bubble.
    Event<Bubble*> onWallBounce;
    Event<ObstaclePolygonBody&, const Collision&> onObstacleCollision;
    Event<PowerUp&> onUsePowerUp;
    // The shot's flight has ended.
    Event<> onBulletComplete;
    Event<Bubble&, Bubble&, BubbleCollisionReaction> onBubbleCollision;
    // The shot joined a chunk.
    Event<Bubble&> onBulletChunk;

    // A completed level has settled; the next stage is not built yet.
    Event<> onBuildNextLevel;
    // The first stage is built.
    Event<> onStartSession;
    Event<> onLevelStart;
    Event<> onLevelComplete;
    Event<LevelTask&> onLevelCompleteByTask;
    Event<> onGameOver;

    // The points, with the multiplier.
    Event<int> onAddScore;
    Event<int> onAddCoins;
    // The new multiplier.
    Event<int> onScoreBonusChanged;
    // Once in a session.
    Event<> onReachedBestScore;
    // A shot touched it.
    Event<PowerUp&> onActivatePowerup;
};

}
