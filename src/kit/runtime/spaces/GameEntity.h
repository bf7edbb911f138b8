#pragma once

#include "engine/core/Event.h"
#include "kit/runtime/content/LiveContext.h"
#include "kit/runtime/jobs/SelfUpdate.h"

#include <string>

namespace Zerith
{

class Reader;
class Space;
class Writer;
class ZRandom;

// Something that lives in a space without being a scene component. Make it with std::make_shared and hand it to
// Space::AddItem; the hooks then run in the order Initialize, OnAddToSpace, OnEnable. An override of a hook calls its
// base first. ISelfUpdate, IClickable and IUIRefresh are wired up for as long as it is in the space.
class GameEntity : public Object, public ILiveContexted, public virtual UpdateState
{
public:
    // Drawn from the main generator on first use.
    ZRandom& random();
    void SetRandom(const ZRandom& value);

    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);

    bool readyForUpdate() const override { return _enabled; }
    void SetReadyForUpdate(bool value) override { SetEnabled(value); }
    void MakeUnupdated() override;

    void Initialize() override {}
    virtual void Create() { Complete(); }
    virtual void Complete() {}
    // Leaves the space and the context, then fires onKill and OnKill. It still counts as alive in all of those.
    void Kill() override;
    bool EqualContent(const ILiveContexted* other) const override;

    // A subclass that is stored derives from ISerializable as well, and calls these.
    virtual void Serialize(Writer& writer) const;
    virtual void Deserialize(const Reader& reader);

    virtual std::string ToString();

    std::string name;
    // Kill leaves it set.
    Ref<Space> space;
    // The entity that this one was made from, if its maker says so.
    Ref<GameEntity> original;

    Event<GameEntity&> onAddChild;
    Event<GameEntity&> onRemoveChild;
    Event<> onKill;
    // Fired by physical items only.
    Event<> onRemoveFromSpace;

protected:
    virtual void OnAddToSpace(Space& space);
    virtual void OnRemoveFromSpace(Space& space);
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnKill() {}

private:
    friend class Space;

    std::shared_ptr<ZRandom> _random;
    bool _enabled = false;
    bool isKilled = false;
};

}
