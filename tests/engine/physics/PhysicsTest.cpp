/*
 * Runs small scenes through the engine and checks bodies, contacts, queries, joints and the fixed
 * step. The fixture's helpers build each scene: Solid makes an object with a collider, Ball adds a
 * Rigidbody to one, and Shot turns a ball into a fast, weightless projectile. A Listener on the
 * same object records the contacts that physics reports while frames run. Queries are asked
 * directly, in places without a frame in between, so they must see changes to the scene at once.
 */
#include "engine/physics/Physics.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Collision.h"
#include "engine/physics/InterpolatedPoses.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Vantra
{

namespace
{

using testing::ElementsAre;

constexpr float ballRadius = 0.285f;
constexpr float shotRadius = 0.171f;

// Keeps the phase of every contact but the details of Enter alone. The collision is stored before
// onEnter runs, so it is on record whatever the handler does to the scene.
struct Listener final : Component, IContactListener
{
    void OnCollision(ContactPhase phase, const Collision& collision) override
    {
        phases.push_back(phase);
        if (phase != ContactPhase::Enter)
            return;
        entered.push_back(collision);
        if (onEnter)
            onEnter(collision);
    }
    void OnTrigger(ContactPhase phase, Collider&) override { triggerPhases.push_back(phase); }

    std::function<void(const Collision&)> onEnter;
    std::vector<Collision> entered;
    std::vector<ContactPhase> phases;
    std::vector<ContactPhase> triggerPhases;
};

class PhysicsTest : public EngineTest
{
protected:
    template <class Shape, class Size>
    static Ref<Shape> Solid(Vector2 position, Size size)
    {
        const auto object = SceneObject::Create("Solid");
        object->transform().SetPosition(position);
        return object->Add<Shape>(size);
    }

    static Ref<Rigidbody> Ball(Vector2 position, float radius = ballRadius)
    {
        // The collider is there before the Rigidbody is added, and the Rigidbody is what the
        // caller gets; the collider is reached through its object.
        return Solid<CircleCollider>(position, radius)->object().Add<Rigidbody>();
    }

    static Ref<Rigidbody> Shot(Vector2 position, Vector2 velocity)
    {
        const auto shot = Ball(position, shotRadius);
        shot->SetGravityScale(0);
        shot->SetContinuous(true);
        shot->SetVelocity(velocity);
        // With this surface a shot leaves a fixed wall as fast as it came, which the test of
        // ignored pairs relies on when it expects -15 to become 15.
        shot->object().Get<Collider>()->SetSurface(0, 1);
        return shot;
    }

    static Ref<Listener> Listen(const Ref<Component>& component) { return component->object().Add<Listener>(); }

    // A cup that opens downwards, wound clockwise.
    const std::vector<Vector2> cup{{-2, 0}, {-2, 3}, {2, 3}, {2, 0}, {1, 0}, {0, 2}, {-1, 0}};
};

TEST_F(PhysicsTest, LatticeWeldedWhileStaticComesToRestOnTwoMounts)
{
    constexpr float pitch = 2 * ballRadius;
    // The inner faces of the two walls lie at -0.285 and 5.985, just touching the outermost balls
    // of the even rows, whose centres are at 0 and 5.7.
    Solid<BoxCollider>({-ballRadius - 1.5f, 0}, Vector2{3, 40});
    Solid<BoxCollider>({10 * pitch + ballRadius + 1.5f, 0}, Vector2{3, 40});

    std::vector<Ref<Rigidbody>> balls;
    for (int row = 0; row < 13; ++row)
    {
        for (int column = 0; column < 11 - row % 2; ++column)
        {
            // Odd rows are shifted by half a pitch and rows are 0.866 of a pitch apart, so a ball
            // is one pitch from its neighbours in the next row too: 0.5² + 0.866² is about 1.
            const Vector2 position = Vector2{column + 0.5f * (row % 2), row * 0.866f} * pitch;
            const auto ball = Ball(position);
            ball->SetBodyType(BodyType::Static);
            ball->SetLinearDrag(2);
            for (const auto& other : balls)
            {
                // The list holds only earlier balls, so each pair is welded once. The limit of 1.1
                // pitches takes direct neighbours and leaves out the next nearest, at about 1.73.
                // The welds ask for 0.553 between centres where the two radii add up to 0.57, so
                // the lattice starts under tension.
                if (Distance(position, other->position()) < pitch * 1.1f)
                    ball->object().Add<FixedJoint>(other, (position - other->position()) * 0.97f, 10.f);
            }
            // Row 12 is the top one and has 11 columns, so the lattice hangs from two mounts
            // placed evenly about its middle column, 5.
            if (row == 12 && (column == 2 || column == 8))
                ball->object().Add<TargetJoint>(position, 20.f);
            balls.push_back(ball);
        }
    }
    const Vector2 corner = balls.front()->position();
    // These frames run while all balls are static, so the welds exist before anything can move.
    RunFrames(2);
    for (const auto& ball : balls)
        ball->SetBodyType(BodyType::Dynamic);

    // Rest means that every ball sleeps; one that keeps trembling fails the test. The corner ball
    // must have sagged, but by less than 0.4.
    EXPECT_TRUE(RunUntil([&] { return std::ranges::none_of(balls, &Rigidbody::IsAwake); }, 6));
    EXPECT_NE(balls.front()->position(), corner);
    EXPECT_LT(Distance(balls.front()->position(), corner), 0.4f);
}

TEST_F(PhysicsTest, HandlerMayTeleportJointDeactivateAndDestroy)
{
    const auto target = Ball({0, 2});
    target->SetBodyType(BodyType::Static);
    const auto parked = Ball({5, 0});
    const auto doomed = Ball({7, 0});
    const auto shot = Shot({0, 0}, {0, 15});
    // All of this happens inside the contact callback, while the contacts of a step are being
    // reported. The new place is 0.6 from the target and the enlarged radii add up to 0.57, so the
    // two no longer touch and the joint's offset is already met.
    Listen(shot)->onEnter = [&](const Collision&) {
        shot->SetPosition({0.6f, 2});
        shot->SetVelocity({});
        shot->SetGravityScale(1);
        shot->object().Get<CircleCollider>()->SetRadius(ballRadius);
        shot->object().Add<FixedJoint>(target, Vector2{0.6f, 0});
        parked->object().SetActive(false);
        doomed->object().DestroyNow();
    };
    RunSeconds(1);

    EXPECT_LT(Distance(shot->position(), {0.6f, 2}), 0.01f);
    // The parked ball falls only until the shot lands, about 1.54 units at 15 per second or a
    // tenth of a second, and must then stay where it is.
    EXPECT_GT(parked->position().y, -0.5f);
    EXPECT_FALSE(doomed);
}

TEST_F(PhysicsTest, CircleCastPredictsWhereAShotTouches)
{
    Solid<BoxCollider>({5, 0}, Vector2{3, 4})->transform().SetRotation(20);
    Solid<PolygonCollider>({0, 3}, cup)->transform().SetLocalScale(1.5f);
    const auto floating = Ball({-3, 0.2f});
    floating->SetGravityScale(0);

    // The floating ball is met only at 180, the last angle, so knocking it away disturbs no other
    // round.
    for (const float degrees : {0.f, 15.f, 55.f, 80.f, 100.f, 115.f, 180.f})
    {
        SCOPED_TRACE(degrees);
        const Vector2 direction = Vector2::FromAngle(degrees);
        // The cast comes before the shot exists, as both start at the origin and the cast would
        // otherwise meet the shot itself.
        const auto hits = Physics::CircleCast({}, shotRadius, direction, 20);
        ASSERT_FALSE(hits.empty());

        const auto shot = Shot({}, direction * 15);
        const auto listener = Listen(shot);
        ASSERT_TRUE(RunUntil([&] { return !listener->entered.empty(); }, 1));
        const Collision& contact = listener->entered.front();
        EXPECT_EQ(contact.other.collider, hits[0].collider);
        EXPECT_LT(Distance(contact.self.position, direction * hits[0].distance), 0.03f);
        EXPECT_LT(Distance(contact.points.at(0), hits[0].point), 0.03f);
        EXPECT_GT(Dot(contact.normal, hits[0].normal), 0.99f);
        // The relative velocity is the other side's minus one's own; what is hit stands still, so
        // it is the shot's velocity reversed.
        EXPECT_LT(Distance(contact.relativeVelocity, direction * -15), 0.01f);
        shot->object().DestroyNow();
    }
}

TEST_F(PhysicsTest, CastIgnoresOnlyTheSurfaceItLeaves)
{
    const auto wall = Solid<BoxCollider>({1.5f, 0}, Vector2{1, 4});
    // The wall begins at x = 1 and the circle reaches 1.01, so they overlap from the start. Moving
    // away gives no hit, while moving inwards gives one at distance 0. The third cast ends with
    // its edge at -5 + 5.7 + 0.2 = 0.9, short of the wall.
    EXPECT_TRUE(Physics::CircleCast({0.81f, 0}, 0.2f, {-1, 1}, 5).empty());
    EXPECT_EQ(Physics::CircleCast({0.81f, 0}, 0.2f, {1, 1}, 5).at(0).distance, 0);
    EXPECT_TRUE(Physics::CircleCast({-5, 0}, 0.2f, {1, 0}, 5.7f).empty());

    wall->object().DestroyNow();
    Solid<PolygonCollider>({}, cup);
    // At this height the walls of the notch are at x = -0.5 and 0.5. The circle overlaps the left
    // one, which it leaves, and must still hit the right one although both belong to the same
    // collider.
    const auto across = Physics::CircleCast({-0.4f, 1}, 0.1f, {1, 0}, 5);
    ASSERT_EQ(across.size(), 1u);
    EXPECT_GT(across[0].point.x, 0.4f);
}

TEST_F(PhysicsTest, OverlapTestsShapesAndAnswersNearestFirst)
{
    const auto large = Solid<CircleCollider>({0, 3}, 2.1f);
    const auto right = Solid<CircleCollider>({0.5f, 0}, 0.1f);
    const auto left = Solid<CircleCollider>({-0.5f, 0}, 0.1f);
    left->SetTrigger(true);
    right->object().SetLayer(Layer::RaycastOnly);
    Solid<CircleCollider>({}, 1.f)->object().SetLayer(Layer::NonPhysical);
    Solid<CircleCollider>({0.9f, 0.9f}, 0.1f);
    Ball({})->SetSimulated(false);
    // Order goes by the distance to the shape: 0.4 for right and left, 0.9 for large. The circle
    // at (0.9, 0.9) is about 1.17 away and so left out, though its bounding box reaches into that
    // of the query. Triggers and the RaycastOnly layer are found; the NonPhysical layer and a body
    // that is not simulated are not.
    EXPECT_THAT(Physics::OverlapCircle({}, 1), ElementsAre(right, left, large));

    // No frame runs between these changes and the query. At half scale the large circle has a
    // radius of 1.05 and its edge is 1.95 away, out of reach.
    large->transform().SetLocalScale(0.5f);
    left->transform().SetPosition({0.2f, 0});
    right->SetEnabled(false);
    EXPECT_THAT(Physics::OverlapCircle({}, 1), ElementsAre(left));

    // Asked for what a force can move, it passes over the static.
    const auto free = Ball({0, -0.3f});
    Ball({0, 0.3f})->SetBodyType(BodyType::Static);
    EXPECT_THAT(Physics::OverlapCircle({}, 1, true), ElementsAre(free->object().Get<Collider>()));
}

TEST_F(PhysicsTest, BothSidesHearOfAContactOnceUntilItEnds)
{
    const auto bowl = Solid<PolygonCollider>({}, cup);
    // Turned over, the cup opens upwards with the bottom of its notch at y = -2. The ball comes to
    // rest near y = -1.36, touching both slopes, and that still counts as one contact.
    bowl->transform().SetRotation(180);
    const auto ball = Ball({0, -1.3f});
    const auto ofBowl = Listen(bowl);
    const auto ofBall = Listen(ball);
    ASSERT_TRUE(RunUntil([&] { return !ball->IsAwake(); }));

    ASSERT_EQ(ofBowl->entered.size(), 1u);
    EXPECT_EQ(ofBowl->entered[0].normal, -ofBall->entered.at(0).normal);
    EXPECT_EQ(ofBowl->entered[0].other.rigidbody, ball);
    EXPECT_EQ(ofBall->phases.back(), ContactPhase::Stay);

    // Unchanged values must not make the contact begin again; moving the bowl must wake the ball.
    ball->SetBodyType(BodyType::Dynamic);
    ball->object().Get<CircleCollider>()->SetRadius(ballRadius);
    RunFrames(2);
    bowl->transform().SetPosition({20, 0});
    RunSeconds(1);
    EXPECT_EQ(ofBall->entered.size(), 1u);
    EXPECT_EQ(ofBall->phases.back(), ContactPhase::Exit);
    EXPECT_LT(ball->position().y, -4);
}

TEST_F(PhysicsTest, ContactOfAnObjectPooledMeanwhileIsDropped)
{
    const auto left = Listen(Solid<CircleCollider>({-0.3f, 0}, 0.2f));
    const auto right = Listen(Solid<CircleCollider>({0.3f, 0}, 0.2f));
    // The ball overlaps both circles from the start, so one step finds two contacts. Whichever is
    // reported first recycles the ball, and the other must then go unreported: one entry in all.
    left->onEnter = right->onEnter = [](const Collision& collision) { collision.other.object->Recycle(); };
    Ball({});
    RunFrames(1);
    EXPECT_EQ(left->entered.size() + right->entered.size(), 1u);
}

TEST_F(PhysicsTest, TriggersLayersAndIgnoredPairsLetABodyThrough)
{
    const auto trigger = Solid<CircleCollider>({0, 1}, 0.3f);
    trigger->SetTrigger(true);
    const auto listener = Listen(trigger);
    Solid<BoxCollider>({0, 2}, Vector2::one)->object().SetLayer(Layer::RaycastOnly);
    const auto ignored = Solid<BoxCollider>({0, 4}, Vector2::one);
    const auto shot = Shot({}, {0, 15});
    ignored->IgnoreCollision(*shot->object().Get<Collider>());
    RunSeconds(0.5f);
    EXPECT_GT(shot->position().y, 7);
    EXPECT_EQ(listener->triggerPhases.at(0), ContactPhase::Enter);
    EXPECT_EQ(listener->triggerPhases.back(), ContactPhase::Exit);

    // Recycling ends the ignored pair. The shot, by now above the box at y = 4, falls back onto it
    // and bounces up instead of passing through.
    shot->object().Recycle();
    shot->SetVelocity({0, -15});
    RunSeconds(0.5f);
    EXPECT_NEAR(shot->velocity().y, 15, 0.01f);
}

TEST_F(PhysicsTest, MassSurvivesChangesOfTypeShapeAndPresence)
{
    const auto ball = Ball({});
    ball->SetMass(4);
    ball->SetBodyType(BodyType::Static);
    ball->SetBodyType(BodyType::Dynamic);
    ball->AddImpulse({4, 0});
    ball->object().Get<CircleCollider>()->SetRadius(1);
    ball->AddImpulse({4, 0});
    ball->object().SetActive(false);
    ball->object().SetActive(true);
    ball->AddImpulse({4, 0});
    // Each impulse of 4 on a mass of 4 adds 1, so 3 shows that mass and velocity outlived every
    // change between them. No frame has run, so gravity has no part in it.
    EXPECT_EQ(ball->velocity(), (Vector2{3, 0}));

    ball->SetVelocity({NAN, 0});
    // A velocity that is not a number is reported once, and the next frame must still run.
    EXPECT_EQ(TakeErrors().size(), 1u);
    RunFrames(1);
}

TEST_F(PhysicsTest, JointsHoldTheirDistancesAndOutlastTheAbsenceOfABody)
{
    const auto hook = Ball({});
    // The hook is turned by -10 degrees when the ball is welded to it. The weld keeps that
    // difference, so the ball's own angle must stay near 0.
    hook->SetRotation(350);
    hook->SetBodyType(BodyType::Static);
    const auto welded = Ball({1, 0});
    const auto roped = Ball({0, -1});
    const auto propped = Ball({0, 1});
    const auto sprung = Ball({0, -4});
    const auto weld = welded->object().Add<FixedJoint>(hook, Vector2{1, 0}, 10.f);
    roped->object().Add<DistanceJoint>(hook, 0.f, 2.f);
    propped->object().Add<DistanceJoint>(hook, 1.f, 1.f);
    sprung->object().Add<SpringJoint>(hook, 3.f, 60.f);
    // Taking the hook out of the simulation and putting it back must leave all four joints
    // working.
    hook->SetSimulated(false);
    hook->SetSimulated(true);
    RunSeconds(2);

    EXPECT_LT(Distance(welded->position(), {1, 0}), 0.02f);
    EXPECT_NEAR(DeltaAngle(0, welded->rotation()), 0, 1);
    // The rope allows 0 to 2, so the ball drops from -1 to its full length. The prop has equal
    // limits and holds its ball at 1, while the spring draws its ball from 4 back to its length of
    // 3.
    EXPECT_NEAR(roped->position().y, -2, 0.02f);
    EXPECT_NEAR(propped->position().y, 1, 0.02f);
    EXPECT_NEAR(sprung->position().y, -3, 0.02f);

    weld->Destroy();
    RunFrames(1);
    EXPECT_LT(welded->velocity().y, -0.1f);

    hook->object().SetActive(false);
    // Being inactive alone does not end the joints, but recycling the hook does: the roped ball
    // falls far past its 2 units even after the hook is active again.
    hook->object().Recycle();
    hook->object().SetActive(true);
    RunSeconds(1);
    EXPECT_LT(roped->position().y, -5);
}

TEST_F(PhysicsTest, StepsAreFixedAndOnlyDrawingSeesPosesBetweenThem)
{
    const auto shot = Shot({}, {60, 0});
    // At 60 units per second one step moves the shot by 1. Of these 1.25 steps one is taken, and
    // the quarter left over places the drawn pose a quarter of the way from 0 to 1. Once poses
    // goes out of scope, the transform reads 1 again.
    Engine::Step(1.25f * Physics::stepSeconds);
    {
        const InterpolatedPoses poses;
        EXPECT_NEAR(shot->transform().position().x, 0.25f, 1e-3f);
    }
    EXPECT_NEAR(shot->transform().position().x, 1, 1e-3f);

    // One call takes at most four steps here: ten are asked for, yet the shot goes from 1 to 5. At
    // time scale 0 the rest is not caught up on either.
    Engine::Step(10 * Physics::stepSeconds);
    EXPECT_NEAR(shot->position().x, 5, 1e-3f);
    Time::SetTimeScale(0);
    RunFrames(3);
    EXPECT_NEAR(shot->position().x, 5, 1e-3f);
}

}

}
