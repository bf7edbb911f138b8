/*
 * Translates the role of a bubble into the physics of its body. Chunk, clip, bullet, falling and
 * trimmed bodies go through Apply, which writes each value of a Setup, so that nothing of the
 * previous role lingers. Inventory and destroying bodies are just taken out of the simulation,
 * collider included. Falling also starts a timer that ends the bubble if it stays in the field too
 * long, and Rollout cuts the tie to the bubble before the body is pooled.
 */
#include "game/field/bubbles/BubbleBody.h"

#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "game/field/Measures.h"
#include "game/field/PooledBody.h"
#include "game/field/bubbles/Bubble.h"
#include "kit/runtime/spaces/Space.h"
#include "kit/ui/behaviours/ContentSound.h"
#include "kit/utilities/random/ZRandom.h"

namespace Hexpop
{

namespace
{

// A shot is slimmer than it looks, so that it slips through the gaps that a player aims for.
constexpr float shotRadius = 0.6f * bubbleRadius;
// Comes to 0.057, against 0.171 for a shot and 0.285 for a hanging bubble.
constexpr float trimmedRadius = 0.2f * bubbleRadius;
constexpr float jointedDrag = 2;
constexpr FloatRange maxFallSeconds{6, 8};

}

// The defaults make a dynamic body of mass 1 without gravity, drag, friction or bounce; a role
// names what differs.
struct BubbleBody::Setup
{
    float radius = bubbleRadius;
    BodyType bodyType = BodyType::Dynamic;
    float mass = 1;
    float gravityScale = 0;
    float linearDrag = 0;
    float angularDrag = 0;
    float friction = 0;
    float restitution = 0;

    static Setup Loose(float radius)
    {
        return {.radius = radius,
                .gravityScale = 1,
                .linearDrag = 0.1f,
                .angularDrag = 0.3f,
                .friction = 0.1f,
                .restitution = 0.3f};
    }
};

Ref<Bubble> BubbleBody::BubbleOf(const SceneObject& object)
{
    const BubbleBody* const body = object.Peek<BubbleBody>();
    return body ? body->bubble : nullptr;
}

void BubbleBody::SetupForChunk()
{
    Apply(Role::Chunk, Setup::Loose(bubbleRadius));
    // Apply has just set the loose drag of 0.1, which a bubble with joints must not keep.
    if (bubble && !bubble->joints.empty())
        SetJointed(true);
}

void BubbleBody::SetupForClip()
{
    // Being static, it is not simulated either, and it already has the radius of a shot.
    Apply(Role::Clip, {.radius = shotRadius, .bodyType = BodyType::Static});
}

void BubbleBody::SetupForInventory()
{
    _role = Role::Inventory;
    SetPhysical(false);
    rigidbody2D()->SetBodyType(BodyType::Static);
}

void BubbleBody::SetupForBullet()
{
    // With no gravity or drag, and full restitution, a shot flies straight and keeps its speed
    // when it bounces.
    Apply(Role::Bullet, {.radius = shotRadius, .mass = 0.5f, .restitution = 1});
}

void BubbleBody::SetupForDestroying()
{
    _role = Role::Destroying;
    SetPhysical(false);
}

void BubbleBody::SetupForFalling()
{
    // A second pass would add another push and another timer.
    if (_role == Role::Falling)
        return;
    Apply(Role::Falling, Setup::Loose(bubbleRadius));
    rigidbody2D()->AddImpulse(Vector2::FromAngle(ZRandom::main().Range(0.f, 360.f)));
    if (bubble->sound)
        bubble->sound->Play("Fall");
    bubble->space->coroutine.Run(KillTimer());
}

void BubbleBody::SetupForTrimming()
{
    // Comes first, so that whatever the breaking does to this body is overwritten by the trimmed
    // setup.
    bubble->BreakJoints();
    // Takes the falling role without the push and the timer, and a later SetupForFalling then does
    // nothing.
    Apply(Role::Falling, Setup::Loose(trimmedRadius));
    // Like any body left without joints, it falls without drag.
    SetJointed(false);
}

Ref<CircleCollider> BubbleBody::circle() const
{
    return collider().As<CircleCollider>();
}

float BubbleBody::radius() const
{
    const auto shape = circle();
    return shape ? shape->radius() : 0;
}

void BubbleBody::SetRadius(float value)
{
    if (const auto shape = circle())
        shape->SetRadius(value);
}

Vector2 BubbleBody::velocityBeforeUpdate() const
{
    return rigidbody2D()->velocityBeforeStep();
}

void BubbleBody::SetJointed(bool jointed)
{
    rigidbody2D()->SetLinearDrag(jointed ? jointedDrag : 0);
}

void BubbleBody::Rollout()
{
    bubble = nullptr;
    // The lost role also stops a kill timer that still runs for this body.
    _role = Role::Unknown;
    ResetPooledBody(*this);
}

bool BubbleBody::Perform(std::string_view action, const std::string& argument)
{
    if (action != "Kill")
        return SpaceMonitorObject::Perform(action, argument);
    if (bubble)
        bubble->Kill();
    else
        Destroying();
    return true;
}

void BubbleBody::Apply(Role role, const Setup& setup)
{
    _role = role;
    SetRadius(setup.radius);
    if (const auto shape = collider())
        shape->SetSurface(setup.friction, setup.restitution);

    Rigidbody& rigidbody = *rigidbody2D();
    rigidbody.SetBodyType(setup.bodyType);
    rigidbody.SetMass(setup.mass);
    rigidbody.SetGravityScale(setup.gravityScale);
    rigidbody.SetLinearDrag(setup.linearDrag);
    rigidbody.SetAngularDrag(setup.angularDrag);
    // A fast shot could otherwise skip past a bubble between two physics steps.
    rigidbody.SetContinuous(role == Role::Bullet);
    SetPhysical(setup.bodyType == BodyType::Dynamic);
}

void BubbleBody::SetPhysical(bool physical)
{
    rigidbody2D()->SetSimulated(physical);
    if (const auto shape = collider())
        shape->SetEnabled(physical);
}

Coroutine BubbleBody::KillTimer()
{
    // A reference of its own, because Rollout clears the member while the timer may still be
    // waiting.
    const Ref<Bubble> falling = bubble;
    const auto isFalling = [&] { return falling && active() && _role == Role::Falling; };

    for (float left = ZRandom::main().Range(maxFallSeconds); left > 0 && isFalling(); left -= Time::deltaTime())
        co_yield nextFrame;
    // The loop also ends when the bubble stops falling, so the state is checked once more before
    // the hit.
    if (isFalling())
        falling->Hit();
}

}
