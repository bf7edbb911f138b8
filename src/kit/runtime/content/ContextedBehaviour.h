#pragma once

#include "kit/runtime/content/BaseBehaviour.h"
#include "kit/runtime/content/LiveContext.h"

namespace Zerith
{

// Makes a ContextedBehaviour go to the pool when it is killed.
class IReserved
{
public:
    virtual ~IReserved() = default;

    // Runs on the way into the pool, and must leave the object like new. The pool resets only the root's pose.
    virtual void Rollout() = 0;
};

// A component that is emitted from the catalogue into a context: a body, an effect, an element of a dialog.
// Keep a Handle to one that is poolable; a Ref would follow it into its next use.
class ContextedBehaviour : public BaseBehaviour, public ILiveContexted
{
public:
    // A launch method: initialises those that the scene was loaded with.
    static void InitializeOnLoad();

    // Runs on each emission into a context. An override calls its base.
    void Initialize() override;
    // Sends the whole object to the pool, or destroys it.
    void Kill() override;
    bool EqualContent(const ILiveContexted* other) const override;

    bool isInitialized() const { return _isInitialized; }

    // The template it was made from.
    Ref<SceneObject> original;

protected:
    // Runs on every Kill, even of one that is in the pool already.
    virtual void OnKill() {}
    void OnDestroy() override;

private:
    bool _isInitialized = false;
};

}
