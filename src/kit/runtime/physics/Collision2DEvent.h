#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Component.h"
#include "kit/Kit.h"

namespace Zerith
{

// Hands what happens to its object on to entities, which are not components and hear nothing from the physics.
template <class Argument>
class ContactRelay : public Component, public IContactListener
{
public:
    // For a pooled object: the handlers of one owner must not reach the next.
    void Rollout()
    {
        onEnter.Clear();
        onStay.Clear();
        onExit.Clear();
    }

    Event<Argument> onEnter;
    Event<Argument> onStay;
    Event<Argument> onExit;

protected:
    void Relay(ContactPhase phase, Argument argument) const
    {
        (phase == ContactPhase::Enter ? onEnter : phase == ContactPhase::Stay ? onStay : onExit).Invoke(argument);
    }
};

class Collision2DEvent final : public ContactRelay<const Collision&>
{
    void OnCollision(ContactPhase phase, const Collision& collision) override { Relay(phase, collision); }
};

// Its handlers get the other collider.
class Trigger2DEvent final : public ContactRelay<Collider&>
{
    void OnTrigger(ContactPhase phase, Collider& other) override { Relay(phase, other); }
};

}
