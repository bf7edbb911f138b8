#pragma once

#include "engine/core/Handle.h"
#include "engine/physics/Outline.h"
#include "engine/scene/SceneObject.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace Vantra
{

class Rigidbody;

// The solid shape of an object, which follows its scale. It belongs to the Rigidbody of the same object, and is static
// without one.
class Collider : public Component
{
public:
    // A trigger reports overlaps and pushes nothing.
    bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool value);

    // A pair rubs with the geometric mean of its frictions, and bounces with the larger restitution.
    float friction() const { return _friction; }
    float restitution() const { return _restitution; }
    void SetSurface(float friction, float restitution);

    Ref<Rigidbody> rigidbody() const;

    // Both are right even while the collider is out of the world.
    Outline WorldOutline() const;
    Rect bounds() const { return WorldOutline().Bounds(); }

    // The two pass through each other until either goes back to the pool.
    void IgnoreCollision(Collider& other);

    void Describe(Fields& fields) override;

protected:
    Collider();

    virtual Outline ScaledOutline(Vector2 scale) const = 0;
    // What Box2D is given; it adds a thin skin to polygons.
    virtual Outline SolidOutline(Vector2 scale) const { return ScaledOutline(scale); }
    // Call it after a change of shape. It ends the collider's contacts.
    void Rebuild();

private:
    friend class ContactQueue;
    friend class Rigidbody;
    friend class World;

    void OnConstructed() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    void Build();
    void TearDown();
    void AddFixture(const b2Shape& shape);
    void ApplySurface(b2Fixture& fixture) const;
    void WakeSurroundings() const;
    bool CollidesWith(const Collider& other) const;
    bool Ignores(const Collider& other) const;

    // Rises with each collider made. Ordering by it keeps a seeded session repeatable.
    const std::uint64_t id;
    // The rigid body's, or else the collider's own. Null while out of the world.
    b2Body* host = nullptr;
    Rigidbody* carrier = nullptr;
    std::vector<b2Fixture*> fixtures;
    Vector2 builtScale;
    Layer builtLayer = Layer::Default;
    std::vector<Handle<Collider>> ignored;

    bool _isTrigger = false;
    float _friction = 0;
    float _restitution = 0;
};

}
