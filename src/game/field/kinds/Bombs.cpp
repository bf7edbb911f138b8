#include "game/field/kinds/Bombs.h"

#include "game/field/bubbles/Chunk.h"
#include "kit/serialization/Serializator.h"
#include "kit/utilities/Colors.h"

namespace Hexpop
{

void IExplodableBubble::WriteExplosion(Writer& writer) const
{
    writer.Write("force", explosion.force);
    writer.Write("forceRadius", explosion.forceRadius);
    writer.Write("damageRadius", explosion.damageRadius);
}

void IExplodableBubble::ReadExplosion(const Reader& reader)
{
    reader.Read("force", explosion.force);
    reader.Read("forceRadius", explosion.forceRadius);
    reader.Read("damageRadius", explosion.damageRadius);
}

void IExplodableBubble::Explode(Bubble& self) const
{
    if (const auto chunk = self.chunk())
        chunk->Remove(self);
    Explosions::Explode(self.position(), explosion);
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
