#include "game/field/kinds/Magnet.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "kit/serialization/Serializator.h"

namespace Hexpop
{

namespace
{

// A free body would have to move at more than 18 units a second to cross the look-ahead in the quiet steps.
constexpr float frozenLookAhead = 3;
constexpr int frozenQuietSteps = 10;

}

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

void Magnet::FreezByEdge(bool value)
{
    Stone::FreezByEdge(value);
    if (const auto magnetism = body ? body->object().Get<Magnetism>() : nullptr)
        magnetism->Recheck();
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

    // A tall stage may hold dozens of frozen magnets among frozen bubbles, which no force moves. Such a magnet looks a
    // little further, and then not again until a free body could have come from there into its reach.
    const bool frozen = own->bodyType() == BodyType::Static;
    if (frozen && quietSteps > 0)
    {
        --quietSteps;
        return;
    }

    const Vector2 center = own->position();
    bool freeNear = false;
    for (const auto& near : Physics::OverlapCircle(center, frozen ? radius + frozenLookAhead : radius))
    {
        Rigidbody* const other = near->rigidbody().Get();
        if (!other || (filter && !filter(*other)))
            continue;
        freeNear = freeNear || other->bodyType() == BodyType::Dynamic;
        const Vector2 offset = center - other->position();
        other->AddForce(offset * (power * Clamp01(1 - offset.magnitude() / radius)));
    }
    quietSteps = frozen && !freeNear ? frozenQuietSteps : 0;
}

}
