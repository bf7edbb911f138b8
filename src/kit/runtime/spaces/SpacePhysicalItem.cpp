/*
 * Keeps an item's place, motion and scale behind a lock, and ties a body to its stay in a space.
 * Entering a space emits the body, hangs it under the root and subscribes the item to the space;
 * leaving kills the body but remembers it, so that the item's own death can still notify it.
 * Enabling and disabling are passed on to the body.
 */
#include "kit/runtime/spaces/SpacePhysicalItem.h"

#include "kit/runtime/content/AssetManager.h"
#include "kit/runtime/spaces/Space.h"
#include "kit/runtime/spaces/VisibilitySpecifiedJob.h"
#include "kit/serialization/Reader.h"
#include "kit/serialization/Writer.h"

namespace Zerith
{

Vector2 SpacePhysicalItem::position() const
{
    const std::scoped_lock lock(locker);
    return _position;
}

void SpacePhysicalItem::SetPosition(Vector2 value)
{
    const std::scoped_lock lock(locker);
    _position = value;
    // Fires even when the value is unchanged. The lock is still held, so another thread that reads
    // the item waits until the listeners return.
    onChangePosition(*this);
}

Vector2 SpacePhysicalItem::velocity() const
{
    const std::scoped_lock lock(locker);
    return _velocity;
}

void SpacePhysicalItem::SetVelocity(Vector2 value)
{
    const std::scoped_lock lock(locker);
    _velocity = value;
}

float SpacePhysicalItem::size() const
{
    const std::scoped_lock lock(locker);
    return _size;
}

void SpacePhysicalItem::SetSize(float value)
{
    const std::scoped_lock lock(locker);
    _size = value;
}

float SpacePhysicalItem::direction() const
{
    const std::scoped_lock lock(locker);
    return _direction;
}

void SpacePhysicalItem::SetDirection(float value)
{
    const std::scoped_lock lock(locker);
    _direction = value;
}

// Values at their defaults are left out. Velocity and size are not written at all.
void SpacePhysicalItem::Serialize(Writer& writer) const
{
    GameEntity::Serialize(writer);
    if (!bodyName.empty())
        writer.Write("body", bodyName);
    if (!_position.IsExactly(Vector2::zero))
        writer.Write("position", _position);
    if (_direction != 0)
        writer.Write("direction", _direction);
}

void SpacePhysicalItem::Deserialize(const Reader& reader)
{
    GameEntity::Deserialize(reader);
    reader.Read("body", bodyName);
    reader.Read("position", _position);
    reader.Read("direction", _direction);
}

Ref<SpaceMonitorObject> SpacePhysicalItem::EmitBody()
{
    return AssetManager::Emit<SpaceMonitorObject>(bodyName, context);
}

void SpacePhysicalItem::OnAddToSpace(Space& space)
{
    GameEntity::OnAddToSpace(space);
    if (!bodyName.empty())
        body = EmitBody();
    if (body)
    {
        body->object().SetParent(space.root);
        // The scale is copied here, when the body is emitted; the linker job's Place copies
        // position and direction but not size.
        body->transform().SetLocalScale(size());
        onEmitBody.Invoke(*body);
    }
    space.Subscribe(*this);
}

void SpacePhysicalItem::OnRemoveFromSpace(Space& space)
{
    GameEntity::OnRemoveFromSpace(space);
    onRemoveFromSpace();
    if (!body)
        return;
    body->Kill();
    // Taken after Kill, when `body` may already be stale; this second handle is what OnKill falls
    // back on.
    releasedBody = body.ref();
}

void SpacePhysicalItem::OnEnable()
{
    GameEntity::OnEnable();
    if (body)
        body->SetActive(true);
    // An item that is not marked for visibility hears nothing here. A marked one is told its last
    // known state again, since its body has just been switched on.
    if (!dynamic_cast<IVisibilitySpecified*>(this))
        return;
    if (isVisible)
        OnVisible();
    else
        OnInvisible();
}

void SpacePhysicalItem::OnDisable()
{
    GameEntity::OnDisable();
    if (body)
        body->SetActive(false);
}

void SpacePhysicalItem::OnKill()
{
    // An item that has left its space may have a stale `body`, so the released one is told
    // instead. An item that never had a body tells nobody.
    if (const auto& last = body ? body : releasedBody)
        last->Destroying();
    onEmitBody.Clear();
    GameEntity::OnKill();
}

void SpacePhysicalItemLinked::UpdateFrame(Updater& updater)
{
    if (!link)
        return;
    // The link is updated before it is read, so that the values copied are not those from before
    // its update.
    link->SureToUpdate(updater);
    SetPosition(link->position());
    // With the same velocity, the linker job moves both items by the same step when both have
    // bodies.
    SetVelocity(link->velocity());
}

}
