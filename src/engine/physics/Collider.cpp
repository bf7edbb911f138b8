/*
 * Keeps a collider's Box2D fixtures in step with its component state. Enabling and changes of
 * shape go through Rebuild, which tears down and then builds only if the collider is active. Build
 * hangs the fixtures on the body of the object's Rigidbody, or on a static body of its own. A
 * non-null host means that a body is in use, and carrier tells whether that body is borrowed,
 * which decides what TearDown may destroy.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/World.h"

#include <algorithm>
#include <utility>

namespace Vantra
{

namespace
{

// Box2D welds corners that are closer than its tolerance, and aborts when fewer than three are left.
bool IsSliver(const std::array<Vector2, 3>& triangle)
{
    const auto& [a, b, c] = triangle;
    const float longest = std::max({Distance(a, b), Distance(b, c), Distance(c, a)});
    // The cross product is the longest side times the height over it, so this compares that height
    // with the tolerance. A base of 2 and a height of 0.001 give 0.002, below 2 * 0.005. Clockwise
    // triangles and NaN also count as slivers.
    return !(Cross(b - a, c - a) > longest * b2_linearSlop);
}

// A box stays whole: something that slides along it could catch on a seam.
std::vector<std::vector<b2Vec2>> ConvexPieces(const Outline& outline)
{
    const auto convert = [](const auto& corners) {
        std::vector<b2Vec2> piece;
        std::ranges::transform(corners, std::back_inserter(piece), ToBox2D);
        return piece;
    };

    std::vector<std::vector<b2Vec2>> pieces;
    for (const auto& triangle : outline.Triangulate())
    {
        if (!IsSliver(triangle))
            pieces.push_back(convert(triangle));
    }
    // The whole outline is used only if some triangle survived, since otherwise it is too thin for
    // Box2D as well. An empty result means no polygon fixtures.
    if (!pieces.empty() && outline.corners.size() <= b2_maxPolygonVertices && outline.IsConvex())
        return {convert(outline.corners)};
    return pieces;
}

}

Collider::Collider() : id(++World::Get().lastColliderId) {}

void Collider::SetTrigger(bool value)
{
    // The sensor flag is given to fixtures as they are created, hence the rebuild.
    if (std::exchange(_isTrigger, value) != value)
        Rebuild();
}

void Collider::SetSurface(float friction, float restitution)
{
    _friction = friction;
    _restitution = restitution;
    for (b2Fixture* fixture : fixtures)
        ApplySurface(*fixture);
    // Box2D stores the mixed surface values in each contact when it begins, so contacts that
    // already exist must be told to mix them again.
    for (b2ContactEdge* edge = host ? host->GetContactList() : nullptr; edge; edge = edge->next)
    {
        edge->contact->ResetFriction();
        edge->contact->ResetRestitution();
        edge->contact->ResetRestitutionThreshold();
    }
}

Ref<Rigidbody> Collider::rigidbody() const
{
    // The carrier is known only while built; outside the world the object itself is asked.
    return carrier ? carrier : object().Peek<Rigidbody>();
}

Outline Collider::WorldOutline() const
{
    // In the world the body's pose counts, together with the scale its fixtures were built with;
    // the transform serves otherwise.
    if (host)
        return ScaledOutline(builtScale).Placed(FromBox2D(host->GetPosition()), host->GetAngle() * radiansToDegrees);
    return ScaledOutline(transform().scale()).Placed(transform().position(), transform().rotation());
}

void Collider::IgnoreCollision(Collider& other)
{
    const auto note = [](Collider& collider, Collider& passing) {
        // Entries whose target is gone are dropped at each addition, so the list does not grow
        // with reuse.
        std::erase_if(collider.ignored, [](const auto& each) { return !each; });
        collider.ignored.emplace_back(&passing);
    };
    note(*this, other);
    note(other, *this);
    if (host)
        World::Refilter(*host);
}

void Collider::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("isTrigger", _isTrigger);
    fields("friction", _friction);
    fields("restitution", _restitution);
}

void Collider::Rebuild()
{
    TearDown();
    if (IsActiveAndEnabled())
        Build();
}

void Collider::OnConstructed()
{
    WatchTransform();
}

void Collider::OnEnable()
{
    Rebuild();
}

void Collider::OnDisable()
{
    TearDown();
}

void Collider::OnTransformChanged()
{
    if (!host || World::Get().posing)
        return;
    // The scale comparison has the tolerance of Vector2, so tiny changes do not cost a rebuild,
    // which would end the contacts.
    if (transform().scale() != builtScale || object().layer() != builtLayer)
    {
        Rebuild();
        return;
    }
    // A borrowed body is not moved here, since it belongs to the Rigidbody.
    if (!carrier)
        World::Teleport(*host, transform().position(), transform().rotation() * degreesToRadians);
    WakeSurroundings();
}

void Collider::Build()
{
    if (Rigidbody* const rigidbody = object().Peek<Rigidbody>(); rigidbody && !rigidbody->destroyed)
    {
        // Without a body to join, the collider stays out of the world, with host null, until a
        // later Rebuild.
        if (!rigidbody->body)
            return;
        carrier = rigidbody;
        host = rigidbody->body;
    }
    else
    {
        b2BodyDef definition;
        definition.position = ToBox2D(transform().position());
        definition.angle = transform().rotation() * degreesToRadians;
        host = World::Get().box2d.CreateBody(&definition);
    }

    // Recorded before the early return, so that leaving the NonPhysical layer is noticed as a
    // change and builds the fixtures.
    builtScale = transform().scale();
    builtLayer = object().layer();
    if (builtLayer == Layer::NonPhysical)
        return;

    const Outline outline = SolidOutline(builtScale);
    if (outline.radius > 0)
    {
        b2CircleShape circle;
        circle.m_radius = outline.radius;
        AddFixture(circle);
    }
    for (const auto& piece : ConvexPieces(outline))
    {
        b2PolygonShape polygon;
        polygon.Set(piece.data(), static_cast<int>(piece.size()));
        AddFixture(polygon);
    }

    if (carrier)
        carrier->ApplyMass();
    WakeSurroundings();
}

void Collider::TearDown()
{
    if (!host)
        return;
    // The list is emptied first because destroying a fixture ends its contacts, which can call a
    // contact listener. Other colliders may share the body, so just this one's fixtures go.
    for (b2Fixture* fixture : std::exchange(fixtures, {}))
        host->DestroyFixture(fixture);
    if (carrier)
        carrier->ApplyMass();
    else
        World::Get().box2d.DestroyBody(host);
    host = nullptr;
    carrier = nullptr;
}

void Collider::AddFixture(const b2Shape& shape)
{
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.isSensor = _isTrigger;
    // The fixture holds a raw pointer back to the collider, so it must be destroyed before the
    // collider is. The shape may be a local, as Box2D clones it.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    ApplySurface(*fixtures.emplace_back(host->CreateFixture(&definition)));
}

void Collider::ApplySurface(b2Fixture& fixture) const
{
    // Slow contacts do not bounce, so that things come to rest; but what is fully elastic bounces even off a graze.
    fixture.SetRestitutionThreshold(_restitution >= 1 ? 0 : b2FixtureDef().restitutionThreshold);
    fixture.SetRestitution(_restitution);
    // Box2D takes the root of the product of two frictions, which a single negative one would turn
    // into NaN.
    fixture.SetFriction(std::max(_friction, 0.f));
}

// Box2D never looks at a contact between a static body and a sleeping one.
void Collider::WakeSurroundings() const
{
    // Runs only for static bodies on the Default layer.
    if (host->GetType() != b2_staticBody || builtLayer != Layer::Default)
        return;
    const Outline outline = ScaledOutline(builtScale).Placed(transform().position(), transform().rotation());
    World::Get().WakeNear(outline.Bounds());
}

bool Collider::CollidesWith(const Collider& other) const
{
    // Both sides must ignore each other. Once one returns to the pool, the other's handle to it
    // lapses, and a leftover entry on one side alone no longer counts.
    return builtLayer == Layer::Default && other.builtLayer == Layer::Default &&
           !(Ignores(other) && other.Ignores(*this));
}

bool Collider::Ignores(const Collider& other) const
{
    return std::ranges::find(ignored, &other, &Handle<Collider>::Get) != ignored.end();
}

}
