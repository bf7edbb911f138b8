#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"

#include <string>
#include <vector>

namespace Vantra
{

class SceneObject;
class Transform;
class RunningRoutine;

// A piece of behaviour on a scene object. Make one with SceneObject::Add; list its type in a ComponentTable to use it
// in content. An exception in any of the callbacks below is logged, and the frame goes on.
class Component : public Object
{
public:
    // Throws NullReference once the component has been taken off its object, or the object has been freed.
    SceneObject& object() const
    {
        if (!owner)
            ThrowOrphaned();
        return *owner;
    }
    Transform& transform() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    // True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return running; }

    // Takes this component off its object at the end of the frame. Harmless twice.
    void Destroy();
    void DestroyNow();

    // Takes the first step at once, then one each frame, until the object is deactivated or destroyed.
    // On an inactive object it does nothing. The result can be stopped, or yielded to wait for the routine's end.
    Coroutine StartCoroutine(Coroutine routine);
    // Accepts the routine or what StartCoroutine gave for it.
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    // An override calls its base first. Cloning copies exactly what is described.
    virtual void Describe(Fields& fields);

    // Does what content asks for by name, from a clip's event or a button's authored listener. False for an unknown
    // action; an override ends by asking its base.
    virtual bool Perform(std::string_view action, const std::string& argument);

protected:
    // The component has its object and its authored values, and nothing of its scene or copy has woken yet. Called on
    // inactive objects too, never on templates.
    virtual void OnConstructed() {}
    // Once, when the object is first active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    // Only after Awake.
    virtual void OnDestroy() {}

    // For components that have woken and are active in the hierarchy.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // The local pose of this object or of one above it was written, or one of them got another parent.
    // Only for components that asked for it with WatchTransform. It must not add, remove or move anything.
    virtual void OnTransformChanged() {}
    void WatchTransform();

private:
    friend class SceneObject;
    friend class SceneBuilder;
    friend class Scene;

    // These defaults take the component off that phase's list, which is why an override cannot call them.
    // FixedUpdate comes before each physics step.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    [[noreturn]] void ThrowOrphaned() const;
    void Refresh();
    void Die();
    void StepRoutines();

    SceneObject* owner = nullptr;
    std::vector<std::shared_ptr<RunningRoutine>> routines;
    // Bit sets of the scene's phases.
    unsigned ignoredPhases = 0;
    unsigned listedPhases = 0;
    bool _enabled = true;
    bool awake = false;
    bool running = false;
    bool waking = false;
    bool dying = false;
    bool watchesTransform = false;
};

}
