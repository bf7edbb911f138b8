/*
 * Carries an entity through its life in a space: it is wired up on entry, switched on and off, and
 * taken out again by Kill or by the space. OnRemoveFromSpace undoes what OnAddToSpace set up, so a
 * change to one needs its match in the other. Kill goes through that same hook before it tells the
 * listeners and marks the entity dead.
 */
#include "kit/runtime/spaces/GameEntity.h"

#include "engine/core/Log.h"
#include "kit/runtime/content/RefreshList.h"
#include "kit/runtime/jobs/SelfUpdateJob.h"
#include "kit/runtime/spaces/Space.h"
#include "kit/serialization/Reader.h"
#include "kit/serialization/Writer.h"
#include "kit/utilities/random/ZRandom.h"

#include <utility>

namespace Zerith
{

ZRandom& GameEntity::random()
{
    if (!_random)
        SetRandom(ZRandom::main().NewRandom());
    return *_random;
}

void GameEntity::SetRandom(const ZRandom& value)
{
    _random = std::make_shared<ZRandom>(value);
}

void GameEntity::SetEnabled(bool value)
{
    // The flag changes before the hook runs, so a hook that calls SetEnabled again works from the
    // new state.
    if (std::exchange(_enabled, value) == value)
        return;
    if (value)
        OnEnable();
    else
        OnDisable();
}

void GameEntity::MakeUnupdated()
{
    if (dynamic_cast<ISelfUpdate*>(this))
        updateID = std::numeric_limits<int>::min();
}

void GameEntity::Kill()
{
    // Set first, so that a hook or handler that calls Kill again does nothing.
    if (std::exchange(isKilled, true))
        return;

    // A hook that fails must not leave the entity half dead.
    const auto self = Share(this);
    // An entity that joined the context without AddItem has no space set, and finds it as the
    // context's argument.
    if (!space.Lock() && context)
        space = context->GetArgument<Space>();
    if (const auto home = space.Lock())
        Guarded([&] { OnRemoveFromSpace(*home); });
    if (context)
        context->Remove(this);
    Guarded([this] { onKill(); });
    Guarded([this] { OnKill(); });
    MarkDead();

    // Handlers may own this entity.
    onKill.Clear();
    onRemoveFromSpace.Clear();
}

bool GameEntity::EqualContent(const ILiveContexted* other) const
{
    const auto* const entity = dynamic_cast<const GameEntity*>(other);
    if (!entity || !entity->IsAlive())
        return false;
    if (entity == this)
        return true;
    // Two entities B and C made from A match here through their common original; A and B match by
    // the last line.
    if (entity->original && original)
        return entity->original == original;
    return entity->original == this || original == entity;
}

void GameEntity::Serialize(Writer& writer) const
{
    if (_random)
        writer.Write("random", *_random);
    if (!name.empty())
        writer.Write("name", name);
}

void GameEntity::Deserialize(const Reader& reader)
{

    reader.Read("random", _random);
    reader.Read("name", name);
}

std::string GameEntity::ToString()
{
    // Asking for the seed makes the generator if there is none yet, which draws on the main one.
    return fmt::format("{} [{}] ({})", name.empty() ? "untitled" : name, random().seed(), FullTypeName(typeid(*this)));
}

void GameEntity::OnAddToSpace(Space& space)
{
    if (dynamic_cast<ISelfUpdate*>(this))
        space.Subscribe<SelfUpdateJob>(*this);
    if (auto* const clickable = dynamic_cast<IClickable*>(this))
        space.clickables.Set(clickable);
    JoinRefreshList(*this);
}

void GameEntity::OnRemoveFromSpace(Space& space)
{
    SetEnabled(false);
    space.Unsubscribe(*this);
    if (auto* const clickable = dynamic_cast<IClickable*>(this))
        space.clickables.Remove(clickable);
    LeaveRefreshList(*this);
}

}
