#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Vector.h"
#include "game/Game.h"

// What a slot content can be besides. The session, the stage builder and the edges ask for these.
namespace Hexpop
{

// Its color() can be matched, is stored, and is set by the level's design.
class IColored
{
public:
    virtual ~IColored() = default;
};

// Hits destroy it, for a score.
class IDestroyable
{
public:
    virtual ~IDestroyable() = default;

    // Its own part of the destruction, after which it is killed. An empty routine will do.
    virtual Coroutine Destroying() = 0;

    int scoreReward = 0;
};

// It takes several hits, and loses a layer with each.
class ILayered
{
public:
    virtual ~ILayered() = default;

    virtual void OnChangeLayer(int layer) = 0;

    int layersCount = 0;
    int layer = 0;
    int layerScoreReward = 0;
};

// Its body has marks for colour-blind players.
class IColorBlindAgent
{
public:
    virtual ~IColorBlindAgent() = default;

    virtual void SetColorBlind(bool enabled) = 0;
};

// It leaves the field in a way of its own when it is below the trim line, or when the field is cleared.
class ITrimmable
{
public:
    virtual ~ITrimmable() = default;

    virtual float TrimmablePositionY() const = 0;
    virtual bool IsTrimmed() const = 0;
    virtual bool CanBeTrimmed() const = 0;
    // It must end up killed: the next stage waits for that.
    virtual void Trim() = 0;
};

// Its height counts when the view is placed.
class IEdgeLiner
{
public:
    virtual ~IEdgeLiner() = default;

    virtual bool IsActualLiner() const = 0;
    virtual float GetLiner() const = 0;
};

// A physical item whose body is frozen while it is far above the view.
class IEdgeSensitive
{
public:
    virtual ~IEdgeSensitive() = default;

    virtual bool IsEdgeSensitive() const = 0;
    virtual void FreezByEdge(bool value) = 0;
};

}
