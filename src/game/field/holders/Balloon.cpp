#include "game/field/holders/Balloon.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/field/Measures.h"
#include "game/field/PooledBody.h"
#include "game/field/bubbles/Bubble.h"
#include "game/field/bubbles/Chunk.h"
#include "game/field/holders/Rope.h"
#include "game/level/design/DesignVariables.h"
#include "game/level/session/LevelEvents.h"
#include "kit/runtime/content/AssetManager.h"
#include "kit/runtime/physics/Collision2DEvent.h"
#include "kit/runtime/spaces/Space.h"
#include "kit/serialization/Serializator.h"
#include "kit/ui/behaviours/ContentAnimator.h"

namespace Hexpop
{

namespace
{

// In units a second.
constexpr float minPopSpeed = 10;

// The step after the pop may still feel the skin. One that has met something else meanwhile is left to that.
Coroutine KeepMotion(Ref<Bubble> striker, Vector2 velocity)
{
    const auto role = striker->role();
    // Contacts come before the routines, so the first of these ends in the frame of the pop.
    co_yield nextFrame;
    co_yield nextFrame;
    if (striker && striker->role() == role)
        striker->rigidbody2D->SetVelocity(velocity);
}

}

void Balloon::OnAttachToBubble(Bubble& carrier)
{
    BubbleModifier::OnAttachToBubble(carrier);
    attachedBubble = &carrier;
    if (body)
        body->transform().SetPosition(carrier.position() + Vector2::up * Tether());
}

void Balloon::OnAllContentIsCreated()
{
    if (attachedBubble && attachedBubble->rigidbody2D && rigidbody)
        rope = AssetManager::Emit<Rope>(ropeName);
    if (!rope)
    {
        Kill();
        return;
    }

    rigidbody->SetPosition(attachedBubble->position() + Vector2::up * Tether());
    rigidbody->SetGravityScale(0);
    rigidbody->SetSimulated(true);
    if (const auto skin = body->collider())
        skin->SetEnabled(true);
    if (const auto lifting = body.ref().As<BalloonBody>())
        lifting->force = Vector2::up * (power * powerMultiplier);

    rope->object().SetParent(space->root);
    rope->length = Tether();
    rope->BuildRope(*rigidbody, *attachedBubble->rigidbody2D);

    auto& onEnter = body->object().GetOrAdd<Collision2DEvent>()->onEnter;
    onEnter.Clear();
    onEnter.Add(this, &Balloon::OnCollision2DEnter);
    created = true;
}

void Balloon::UpdateFrame(Updater&)
{
    if (!created)
        return;
    SetPosition(rigidbody->position());
    if (!attachedBubble)
    {
        Hit();
        return;
    }
    // While its structure is frozen the balloon keeps still too, and so does its rope, which would sag from the bubble.
    const Rigidbody& load = *attachedBubble->rigidbody2D;
    const bool simulated = load.simulated() && load.bodyType() == BodyType::Dynamic;
    rigidbody->SetSimulated(simulated);
    if (rope)
        rope->SetSimulated(simulated);
}

Coroutine Balloon::Destroying()
{
    if (const auto lifting = body.ref().As<BalloonBody>())
        lifting->force = Vector2::zero;
    DropRope();
    if (animator)
        co_yield animator->PlayAndWait("Destroying");
}

void Balloon::FreezByEdge(bool value)
{
    if (rigidbody)
        rigidbody->SetBodyType(value ? BodyType::Static : BodyType::Dynamic);
}

VariableTypes Balloon::GetVariblesTypes() const
{
    return Adding<RopeLengthVariable, PowerVariable>(BubbleModifier::GetVariblesTypes());
}

void Balloon::SetupVariable(const ContentDesignVariable& variable)
{
    BubbleModifier::SetupVariable(variable);
    if (const auto* const length = variable.As<RopeLengthVariable>())
        ropeLength = length->length;
    else if (const auto* const lift = variable.As<PowerVariable>())
        powerMultiplier = lift->power;
}

void Balloon::Serialize(Writer& writer) const
{
    BubbleModifier::Serialize(writer);
    writer.Write("power", power);
    writer.Write("rope", ropeName);
}

void Balloon::Deserialize(const Reader& reader)
{
    BubbleModifier::Deserialize(reader);
    reader.Read("power", power);
    reader.Read("rope", ropeName);
}

Ref<SpaceMonitorObject> Balloon::EmitBody()
{
    const auto emitted = BubbleModifier::EmitBody();
    if (emitted)
        rigidbody = emitted->rigidbody2D();
    if (rigidbody)
        rigidbody->SetSimulated(false);
    return emitted;
}

void Balloon::OnEnable()
{
    BubbleModifier::OnEnable();
    if (rope)
        rope->SetActive(true);
}

void Balloon::OnDisable()
{
    BubbleModifier::OnDisable();
    if (rope)
        rope->SetActive(false);
}

void Balloon::OnKill()
{
    BubbleModifier::OnKill();
    DropRope();
}

// From the bubble's centre to the balloon's.
float Balloon::Tether() const
{
    return (ropeLength + 0.5f) * slotPitch;
}

void Balloon::OnCollision2DEnter(const Collision& contact)
{
    const auto striker = BubbleBody::BubbleOf(*contact.other.object);
    if (!striker || striker->role() == Bubble::Role::Chunk || contact.relativeVelocity.magnitude() < minPopSpeed)
        return;

    // The step has bounced the striker off the skin; it is put back on its way.
    const Vector2 motion = striker->bubbleBody->velocityBeforeUpdate();
    striker->SetPosition(contact.other.position);
    striker->rigidbody2D->SetVelocity(motion);
    space->coroutine.Run(KeepMotion(striker, motion));

    // Contacts are delivered after the step, so a second striker of the same step finds the skin off already: the
    // balloon has been told of, and its load let go, once.
    const auto skin = body->collider();
    if (!skin->enabled())
        return;
    // One that is going already, cut or left without its bubble, is popped all the same, and told of.
    skin->SetEnabled(false);
    Hit();
    events().onBalloonHit(*this, *striker);
    // Only then does what hung from this balloon alone fall.
    if (const auto held = attachedBubble ? attachedBubble->chunk() : nullptr)
        held->Split();
}

void Balloon::DropRope()
{
    if (const auto dropped = std::exchange(rope, nullptr))
        dropped->Kill();
}

void BalloonBody::Rollout()
{
    ResetPooledBody(*this);
}

void BalloonBody::FixedUpdate()
{
    if (const auto rigidbody = rigidbody2D())
        rigidbody->AddForce(force);
}

}
