#pragma once

#include "game/field/bubbles/ColoredBubble.h"
#include "kit/runtime/routines/DelayedAccess.h"

namespace Hexpop
{

// A bubble that explodes when it is destroyed.
class IExplodableBubble
{
public:
    virtual ~IExplodableBubble() = default;

    // As Explosions::Explode takes them.
    float explosionForce = 15;
    float explosionForceRadius = 20;
    float explosionDamageRadius = 5;

protected:
    void WriteExplosion(Writer& writer) const;
    void ReadExplosion(const Reader& reader);
    void Explode(Bubble& self) const;
};

class Bomb final : public ColoredBubble, public IExplodableBubble
{
public:
    Coroutine Destroying() override;
    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;
};

// A colourless bomb for shooting.
class Grenade final : public DestroyableBubble, public IExplodableBubble, public IDecorator, public IBoosterBullet
{
public:
    Coroutine Destroying() override;
    // Flashes red once a second.
    Color GetDecorColor() override;
    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

private:
    DelayedAccess decorRedAccess{1};
};

}
