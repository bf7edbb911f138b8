/*
 * Builds a stage straight on Box2D and steps it, so that a frame of the game can be set against
 * the solver alone. The constructor makes one fixed ground body, a round body for each slot, welds
 * between neighbours and a spring for each mounted bubble, then freezes the upper rows and puts up
 * the walls. After that the world only changes through pushes and steps.
 */
#include "bench/BareLattice.h"

#include "engine/physics/Physics.h"
#include "game/field/holders/BubbleMount.h"
#include "game/level/stage/FieldManager.h"
#include "game/level/stage/LevelEdges.h"

#include <map>

namespace Hexpop::Bench
{

namespace
{

// As the game sets them.
constexpr float restDistanceFactor = 0.97f;
constexpr float weldFrequency = 10;
constexpr float mountFrequency = 20;
constexpr float mountForce = 1e6f;
constexpr float linearDrag = 2;
constexpr float angularDrag = 0.3f;

b2Body* AddBubble(b2World& world, Vector2 position)
{
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = {position.x, position.y};
    definition.linearDamping = linearDrag;
    definition.angularDamping = angularDrag;
    b2Body* const body = world.CreateBody(&definition);

    b2CircleShape circle;
    circle.m_radius = bubbleRadius;
    // The density is one over the circle's area, which gives each bubble a mass of 1 whatever its
    // radius.
    body->CreateFixture(&circle, 1 / (pi * bubbleRadius * bubbleRadius));
    return body;
}

}

BareLattice::BareLattice(const LevelPattern& stage, int freeRows) : world({Physics::gravity.x, Physics::gravity.y})
{
    const b2BodyDef definition;
    ground = world.CreateBody(&definition);

    std::map<hexa, b2Body*> bubbles;
    for (const auto& slot : stage.slots)
    {
        b2Body* const bubble = AddBubble(world, FieldManager::SlotPosition(slot->coordinate, stage.width()));
        bubbles[slot->coordinate] = bubble;
        for (const hexa side : slot->coordinate.AllSides())
        {
            // Only neighbours that are already in the map are welded, so a pair gets its one joint
            // when the later of the two is reached.
            if (bubbles.contains(side))
                Weld(*bubble, *bubbles[side]);
        }
        if (slot->GetContent<BubbleMount>())
            Mount(*bubble);
    }
    // Only now, since a spring's stiffness comes from the masses.
    for (const auto& [slot, bubble] : bubbles)
        bubble->SetType(slot.Y < freeRows ? b2_dynamicBody : b2_staticBody);

    constexpr float thickness = LevelEdges::wallSize;
    const float width = static_cast<float>(stage.width()) * slotPitch;
    const float top = FieldManager::SlotPosition({0, stage.height() - 1}, stage.width()).y + bubbleRadius;
    // The centre lies half a thickness beyond half the width, so the wall's inner face stands
    // exactly at the edge of the field. No floor is added.
    for (const float side : {-1.f, 1.f})
        AddWall({side * (width + thickness) / 2, top / 2}, {thickness, top + thickness});
    AddWall({0, top + thickness / 2}, {width, thickness});
}

void BareLattice::Push(b2Vec2 impulse)
{
    // The list holds the ground and the frozen bubbles too, but Box2D ignores an impulse on a body
    // that is not dynamic.
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        body->ApplyLinearImpulseToCenter(impulse, true);
}

void BareLattice::Step()
{
    world.Step(Physics::stepSeconds, Physics::velocityIterations, Physics::positionIterations);
}

void BareLattice::Weld(b2Body& a, b2Body& b)
{
    b2WeldJointDef definition;
    definition.bodyA = &a;
    definition.bodyB = &b;
    // The anchor on `a` stays at its centre, while this one lies 0.97 of the way from `b` to `a`.
    // Bubbles placed 1 apart thus come to rest 0.97 apart. A world offset can serve as a local one
    // because neither body is turned yet.
    definition.localAnchorB = restDistanceFactor * (a.GetPosition() - b.GetPosition());
    b2AngularStiffness(definition.stiffness, definition.damping, weldFrequency, 0, &a, &b);
    world.CreateJoint(&definition);
}

void BareLattice::Mount(b2Body& bubble)
{
    b2MouseJointDef definition;
    definition.bodyA = ground;
    definition.bodyB = &bubble;
    definition.target = bubble.GetPosition();
    definition.maxForce = mountForce;
    // The walls are fixtures of the ground, so without this a mounted bubble would pass through
    // them.
    definition.collideConnected = true;
    b2LinearStiffness(definition.stiffness, definition.damping, mountFrequency, 1, ground, &bubble);
    world.CreateJoint(&definition);
}

void BareLattice::AddWall(b2Vec2 center, b2Vec2 size)
{
    b2PolygonShape box;
    // Box2D keeps a thin skin around polygons. Taking it off each half extent makes the box with
    // its skin as large as asked.
    box.SetAsBox(size.x / 2 - b2_polygonRadius, size.y / 2 - b2_polygonRadius, center, 0);
    ground->CreateFixture(&box, 0);
}

}
