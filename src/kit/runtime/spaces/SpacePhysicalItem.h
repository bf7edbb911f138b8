#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "kit/runtime/routines/SingleCallEvent.h"
#include "kit/runtime/spaces/GameEntity.h"
#include "kit/runtime/spaces/SpaceMonitorObject.h"

#include <mutex>

namespace Zerith
{

// An entity with a place in the world and, if it has a `bodyName`, a body from the catalogue. The item is the model:
// the setters do not touch the body, which the space's linker job places once in a frame.
class SpacePhysicalItem : public GameEntity
{
public:
    explicit SpacePhysicalItem(std::string bodyName = {}) : bodyName(std::move(bodyName)) {}

    virtual Vector2 position() const;
    virtual void SetPosition(Vector2 value);
    // World units a second.
    virtual Vector2 velocity() const;
    virtual void SetVelocity(Vector2 value);
    // The body's scale.
    virtual float size() const;
    virtual void SetSize(float value);
    // Degrees.
    virtual float direction() const;
    virtual void SetDirection(float value);

    virtual float GetVisibleSize() const { return size(); }
    virtual void OnVisible() { isVisible = true; }
    virtual void OnInvisible() { isVisible = false; }

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    std::string bodyName;
    // Goes stale when the item leaves its space and a poolable body returns to the pool: before onKill and OnKill.
    Handle<SpaceMonitorObject> body;
    bool isVisible = true;

    Event<SpacePhysicalItem&> onChangePosition;
    // Once the body hangs under the space's root.
    SingleCallEvent<SpaceMonitorObject&> onEmitBody;

protected:
    virtual Ref<SpaceMonitorObject> EmitBody();

    void OnAddToSpace(Space& space) override;
    void OnRemoveFromSpace(Space& space) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnKill() override;

private:
    // Listeners of onChangePosition run under it, and read the item.
    mutable std::recursive_mutex locker;
    Vector2 _position;
    Vector2 _velocity;
    float _size = 1;
    float _direction = 0;

    // The body after it was given back, until it is emitted again.
    Handle<SpaceMonitorObject> releasedBody;
};

class SpacePhysicalBody : public SpacePhysicalItem
{
public:
    using SpacePhysicalItem::SpacePhysicalItem;
};

// An item that takes the position and the velocity of another.
class SpacePhysicalItemLinked : public SpacePhysicalItem, public ISelfUpdate
{
public:
    using SpacePhysicalItem::SpacePhysicalItem;

    void Link(const Ref<SpacePhysicalItem>& item) { link = item; }
    void UpdateFrame(Updater& updater) override;

private:
    Ref<SpacePhysicalItem> link;
};

}
