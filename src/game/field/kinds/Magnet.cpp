#include "game/field/kinds/Magnet.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "kit/serialization/Serializator.h"

namespace Hexpop
{

void Magnet::Serialize(Writer& writer) const
{
    Stone::Serialize(writer);
    writer.Write("radius", radius);
    writer.Write("power", power);
}

void Magnet::Deserialize(const Reader& reader)
{
    Stone::Deserialize(reader);
    reader.Read("radius", radius);
    reader.Read("power", power);
}

void Magnet::OnAddToSpace(Space& space)
{
    Stone::OnAddToSpace(space);
    const auto magnetism = body ? body->object().Get<Magnetism>() : nullptr;
    if (!magnetism)
        return;
    magnetism->radius = radius;
    magnetism->power = power;
    magnetism->filter = [](const Rigidbody& other) {
        const BubbleBody* const pulled = other.object().Peek<BubbleBody>();
        return pulled && pulled->role() != Role::Bullet;
    };
}

void Magnetism::Describe(Fields& fields)
{
    BaseBehaviour::Describe(fields);
    fields("radius", radius);
    fields("power", power);
}

void Magnetism::FixedUpdate()
{
    const auto own = rigidbody2D();
    if (!own || !own->simulated() || radius <= 0)
        return;

    // No force moves a frozen body, and a tall stage holds dozens of magnets among frozen bubbles: only what is free is
    // looked at, at every step, so that nothing just let go near a magnet goes unpulled.
    const Vector2 center = own->position();
    for (const auto& near : Physics::OverlapCircle(center, radius, true))
    {
        Rigidbody* const other = near->rigidbody().Get();
        if (!other || (filter && !filter(*other)))
            continue;
        const Vector2 offset = center - other->position();
        other->AddForce(offset * (power * Clamp01(1 - offset.magnitude() / radius)));
    }
}

}
