#pragma once

// Internal to the physics: this header brings in Box2D.

#include "engine/core/Handle.h"
#include "engine/physics/Collision.h"

#include <box2d/b2_world_callbacks.h>

#include <map>
#include <vector>

namespace Vantra
{

// Box2D reports contacts in mid-step, when no body may be changed. They are noted here and delivered afterwards.
class ContactQueue final : public b2ContactListener
{
public:
    void Deliver();

private:
    struct Party
    {
        Handle<Collider> collider;
        Vector2 position;
    };

    // As `first` sees it.
    struct Record
    {
        ContactPhase phase;
        bool trigger;
        Party first;
        Party second;
        std::vector<Vector2> points;
        Vector2 normal;
        Vector2 relativeVelocity;
    };

    // Two colliders that touch. A concave polygon may do so with several of its pieces.
    struct Touch
    {
        std::vector<b2Contact*> pieces;
        // Made when the touch began, so that it goes stale with the objects that took part.
        Record exit;
        bool fresh = true;
    };

    using ColliderIds = std::pair<std::uint64_t, std::uint64_t>;

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    static ColliderIds IdsOf(b2Contact& contact);
    static Record Measure(ContactPhase phase, b2Contact& contact);
    void Tell(const Record& record, const Party& receiver, const Party& other, float sign);

    std::map<ColliderIds, Touch> touches;
    std::vector<Record> records;
    // Emptied, and kept for their storage. What a handler does in turn makes lists of its own.
    std::vector<Record> spareRecords;
    std::vector<Ref<IContactListener>> spareListeners;
};

}
