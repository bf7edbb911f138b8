/*
 * Turns Box2D's callbacks in mid-step into calls on the listeners of the two objects, made once
 * the step is over. BeginContact and EndContact keep one touch for each pair of colliders and note
 * enter and exit records; Deliver adds the stay records, then takes the whole list and offers each
 * record to both sides through Tell. Listeners run from Deliver alone, after the list has been
 * swapped out, so what they start or end cannot disturb the loop.
 */
#include "engine/physics/ContactQueue.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/World.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <utility>

namespace Vantra
{

void ContactQueue::Deliver()
{
    for (auto& [ids, touch] : touches)
    {
        b2Contact& contact = *touch.pieces.front();
        const bool moving = contact.GetFixtureA()->GetBody()->IsAwake() || contact.GetFixtureB()->GetBody()->IsAwake();
        // The exchange stands first so that the mark is cleared even when both bodies rest. A
        // touch that began since the last delivery has its Enter record already and gets no Stay
        // on top.
        if (!std::exchange(touch.fresh, false) && moving)
            records.push_back(Measure(ContactPhase::Stay, contact));
    }

    // Contacts that the handlers end wait for the next step.
    std::vector<Record> delivered = std::exchange(records, std::move(spareRecords));
    for (const Record& record : delivered)
    {
        // The figures are noted as `first` sees them; the sign of -1 turns the normal and the
        // relative velocity round for `second`.
        Tell(record, record.first, record.second, 1);
        Tell(record, record.second, record.first, -1);
    }
    delivered.clear();
    spareRecords = std::move(delivered);
}

void ContactQueue::BeginContact(b2Contact* contact)
{
    Touch& touch = touches[IdsOf(*contact)];
    touch.pieces.push_back(contact);
    // Further pieces of the same pair only lengthen the list, so the pair enters once and exits
    // when its last piece lets go.
    if (touch.pieces.size() > 1)
        return;
    const Record& enter = records.emplace_back(Measure(ContactPhase::Enter, *contact));
    touch.exit = {ContactPhase::Exit, enter.trigger, enter.first, enter.second};
}

void ContactQueue::EndContact(b2Contact* contact)
{
    const auto found = touches.find(IdsOf(*contact));
    Touch& touch = found->second;
    std::erase(touch.pieces, contact);
    if (!touch.pieces.empty())
        return;

    // The exit was prepared at the start of the touch, so its positions are brought up to date
    // here. A party whose collider is gone keeps its old one.
    for (Party* party : {&touch.exit.first, &touch.exit.second})
    {
        if (party->collider)
            party->position = party->collider->transform().position();
    }
    // `touch` lives in the map, so the record has to be moved out before the entry is erased.
    records.push_back(std::move(touch.exit));
    touches.erase(found);
}

ContactQueue::ColliderIds ContactQueue::IdsOf(b2Contact& contact)
{
    // Sorted, so that the pair has one key whichever fixture Box2D calls A: 7 and 3 give {3, 7},
    // as do 3 and 7.
    return std::minmax(ColliderOf(*contact.GetFixtureA()).id, ColliderOf(*contact.GetFixtureB()).id);
}

ContactQueue::Record ContactQueue::Measure(ContactPhase phase, b2Contact& contact)
{
    b2Fixture& a = *contact.GetFixtureA();
    b2Fixture& b = *contact.GetFixtureB();
    const auto partyOf = [](b2Fixture& fixture) {
        return Party{&ColliderOf(fixture), FromBox2D(fixture.GetBody()->GetPosition())};
    };

    Record record{phase, a.IsSensor() || b.IsSensor(), partyOf(a), partyOf(b)};
    record.relativeVelocity = FromBox2D(b.GetBody()->GetLinearVelocity() - a.GetBody()->GetLinearVelocity());
    // Sensors have no manifold points, so a trigger's record carries neither points nor a computed
    // normal.
    if (const int pointCount = contact.GetManifold()->pointCount; pointCount > 0)
    {
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        // Box2D's normal leads from A to B; negated, it points at A, which is `first`.
        record.normal = -FromBox2D(manifold.normal);
        std::transform(manifold.points, manifold.points + pointCount, std::back_inserter(record.points), FromBox2D);
    }
    return record;
}

void ContactQueue::Tell(const Record& record, const Party& receiver, const Party& other, float sign)
{
    const auto isCurrent = [&] {
        return receiver.collider && other.collider && receiver.collider->object().activeInHierarchy();
    };
    if (!isCurrent())
        return;
    std::vector<Ref<IContactListener>> told = std::exchange(spareListeners, {});
    receiver.collider->object().GetAll(told);
    if (told.empty())
    {
        spareListeners = std::move(told);
        return;
    }

    const auto sideOf = [](const Party& party) {
        Collider& collider = *party.collider;
        return Collision::Side{&collider.object(), &collider, collider.rigidbody(), party.position};
    };
    const Collision collision{sideOf(receiver), sideOf(other), record.points, record.normal * sign,
                              record.relativeVelocity * sign};
    for (const auto& listener : told)
    {
        // Asked again before each listener, because the one before may have destroyed or
        // deactivated either side.
        if (!listener || !isCurrent())
            continue;
        Guarded([&] {
            if (record.trigger)
                listener->OnTrigger(record.phase, *other.collider);
            else
                listener->OnCollision(record.phase, collision);
        });
    }
    spareListeners = std::move(told);
}

}
