/*
 * Runs Box2D in fixed steps out of uneven frame times, and answers area queries in terms of
 * colliders instead of fixtures. Advance saves up frame time and spends it through Step, which
 * runs the scene's fixed update, the bodies' preparation, the Box2D step, the bodies' follow-up
 * and the contact delivery, in that order. Box2D calls back into the same object to ask which
 * fixtures may collide.
 */
#include "engine/physics/World.h"

#include "engine/core/ProcessWide.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Vantra
{

namespace
{

// Beyond this a slow machine gets slow motion rather than ever longer frames.
constexpr int maxStepsPerFrame = 4;

}

Collider& ColliderOf(b2Fixture& fixture)
{
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer); // NOLINT(performance-no-int-to-ptr)
}

World::World() : box2d(ToBox2D(Physics::gravity))
{
    const b2BodyDef definition;
    ground = box2d.CreateBody(&definition);
    box2d.SetContactListener(&contacts);
    box2d.SetContactFilter(this);
}

World& World::Get()
{
    return ProcessWide<World>();
}

void World::Advance(float seconds)
{
    pendingSeconds += seconds;
    for (int steps = 0; pendingSeconds >= Physics::stepSeconds; ++steps)
    {
        // Time is taken off even for steps that are not run, so a backlog is dropped. With 6.5
        // steps pending, four run, two are lost and half a step stays, for which stepFraction
        // gives 0.5.
        pendingSeconds -= Physics::stepSeconds;
        if (steps < maxStepsPerFrame)
            Step();
    }
}

float World::stepFraction() const
{
    return Clamp01(static_cast<float>(pendingSeconds / Physics::stepSeconds));
}

void World::Step()
{
    Scene::FixedUpdate();

    for (Rigidbody* body : dynamicBodies)
        body->BeforeStep();
    box2d.Step(Physics::stepSeconds, Physics::velocityIterations, Physics::positionIterations);
    posing = true;
    for (Rigidbody* body : dynamicBodies)
        body->AfterStep();
    posing = false;

    // Box2D locks its world while it calls the listener, so delivery waits until the step is over.
    contacts.Deliver();
}

std::vector<Collider*> World::CollidersNear(const Rect& area, bool dynamicOnly) const
{
    struct Gatherer final : b2QueryCallback
    {
        explicit Gatherer(bool dynamicOnly) : dynamicOnly(dynamicOnly) {}
        bool ReportFixture(b2Fixture* fixture) override
        {
            if (!dynamicOnly || fixture->GetBody()->GetType() == b2_dynamicBody)
                found.push_back(&ColliderOf(*fixture));
            return true;
        }
        const bool dynamicOnly;
        std::vector<Collider*> found;
    } gatherer(dynamicOnly);
    box2d.QueryAABB(&gatherer, {ToBox2D(area.min()), ToBox2D(area.max())});

    std::vector<Collider*> found = std::move(gatherer.found);
    // A collider with several fixtures can be found once for each. Sorting by id puts the repeats
    // side by side, which unique needs.
    std::ranges::sort(found, {}, &Collider::id);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

void World::WakeNear(const Rect& area) const
{
    for (const Collider* collider : CollidersNear(area))
        collider->host->SetAwake(true);
}

void World::Teleport(b2Body& body, Vector2 position, float radians)
{
    body.SetTransform(ToBox2D(position), radians);
    body.SetAwake(true);
    // Box2D drops outdated contacts only in a step, so this list still names the bodies touched at
    // the old place.
    for (const b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
    for (const b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
}

void World::Refilter(b2Body& body)
{
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixture->Refilter();
}

bool World::ShouldCollide(b2Fixture* a, b2Fixture* b)
{
    return ColliderOf(*a).CollidesWith(ColliderOf(*b));
}

}
