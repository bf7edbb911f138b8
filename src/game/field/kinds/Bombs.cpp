/*
 * Gives two kinds of bubble an explosion at the start of their destruction. Both first explode,
 * then yield to the destroying routine of their own base class, and both save and load the three
 * explosion values through the shared helpers, next to the fields of their base.
 */
#include "game/field/kinds/Bombs.h"

#include "game/field/bubbles/Chunk.h"
#include "game/field/kinds/Explosions.h"
#include "kit/serialization/Serializator.h"
#include "kit/utilities/colors/Colors.h"

namespace Hexpop
{

void IExplodableBubble::WriteExplosion(Writer& writer) const
{
    writer.Write("force", explosionForce);
    writer.Write("forceRadius", explosionForceRadius);
    writer.Write("damageRadius", explosionDamageRadius);
}

void IExplodableBubble::ReadExplosion(const Reader& reader)
{
    reader.Read("force", explosionForce);
    reader.Read("forceRadius", explosionForceRadius);
    reader.Read("damageRadius", explosionDamageRadius);
}

void IExplodableBubble::Explode(Bubble& self) const
{
    // The bubble leaves its chunk first, so the blast finds the chunk already without it.
    if (const auto chunk = self.chunk())
        chunk->Remove(self);
    // The force goes last here, though it is the first of the fields. All three are floats, so a
    // mix-up would compile.
    Explosions::Explode(self.position(), explosionForceRadius, explosionDamageRadius, explosionForce);
}

Coroutine Bomb::Destroying()
{
    Explode(*this);
    co_yield ColoredBubble::Destroying();
}

void Bomb::Serialize(Writer& writer) const
{
    ColoredBubble::Serialize(writer);
    WriteExplosion(writer);
}

void Bomb::Deserialize(const Reader& reader)
{
    ColoredBubble::Deserialize(reader);
    ReadExplosion(reader);
}

Coroutine Grenade::Destroying()
{
    Explode(*this);
    co_yield DestroyableBubble::Destroying();
}

// Red is returned just for the calls in which access is granted. Both colours are worked out once
// and shared by all grenades.
Color Grenade::GetDecorColor()
{
    static const Color decorColorRed = Brightness(Color::red, 0.2f);
    static const Color decorColor = Brightness(Color::white, 0.3f);
    return decorRedAccess.GetAccess() ? decorColorRed : decorColor;
}

void Grenade::Serialize(Writer& writer) const
{
    DestroyableBubble::Serialize(writer);
    WriteExplosion(writer);
}

void Grenade::Deserialize(const Reader& reader)
{
    DestroyableBubble::Deserialize(reader);
    ReadExplosion(reader);
}

}
