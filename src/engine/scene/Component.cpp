/*
 * Runs a component's life cycle and its coroutines. Refresh compares what should be running with
 * what is, and makes the callbacks that close the gap, while Die uses it to shut the component
 * down. Scene drives the phases and the deferred destruction.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/RunningRoutine.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <utility>

namespace Vantra
{

void Component::ThrowOrphaned() const
{
    throw NullReference("Use of a " + TypeName(typeid(*this)) + " that has no scene object");
}

Transform& Component::transform() const
{
    return object().transform();
}

void Component::SetEnabled(bool value)
{
    _enabled = value;
    Refresh();
}

void Component::Destroy()
{
    if (IsAlive())
        Scene::Defer(*this);
}

void Component::DestroyNow()
{
    if (dying)
        return;
    if (this == &transform())
        throw std::logic_error("A transform goes only with its object");

    // Keeps both alive to the end, since the callbacks or the erase may drop the last other
    // reference.
    const auto self = Share(this);
    const auto home = Share(owner);
    // Comes before the owner is cleared, so that OnDisable and OnDestroy can still reach the
    // object.
    Die();
    std::erase(home->_components, self);
    home->ComponentsChanged();
    owner = nullptr;
}

Coroutine Component::StartCoroutine(Coroutine routine)
{
    if (dying || !object().activeInHierarchy())
        return nullptr;

    const auto started = std::make_shared<RunningRoutine>(std::move(routine));
    // Listed before its first step, so that the step itself can stop it.
    routines.push_back(started);
    Scene::Enlist(*this, Scene::RoutinePhase);
    started->Step();
    return started;
}

void Component::StopCoroutine(const Coroutine& routine)
{
    const auto found = std::ranges::find_if(routines, [&](const auto& each) { return each->Matches(routine); });
    if (found != routines.end())
        (*found)->Stop();
}

void Component::StopAllCoroutines()
{
    // The list is emptied first, so the loop is unaffected if stopping a routine changes it.
    for (const auto& routine : std::exchange(routines, {}))
        routine->Stop();
}

void Component::StepRoutines()
{
    // A step may start other routines. They had their first step on starting, and the copy keeps
    // them from getting a second one in this pass.
    for (const auto& routine : std::vector(routines))
        routine->Step();
    std::erase_if(routines, [](const auto& routine) { return routine->IsDone(); });
}

void Component::Describe(Fields& fields)
{
    fields("enabled", _enabled);
}

bool Component::Perform(std::string_view, const std::string&)
{
    return false;
}

void Component::WatchTransform()
{
    watchesTransform = true;
    if (owner)
        owner->ForgetWatchers();
}

void Component::FixedUpdate()
{
    ignoredPhases |= 1u << Scene::FixedUpdatePhase;
}

void Component::Update()
{
    ignoredPhases |= 1u << Scene::UpdatePhase;
}

void Component::LateUpdate()
{
    ignoredPhases |= 1u << Scene::LateUpdatePhase;
}

// Any callback may switch the object again, so each decision is taken from the state as it is then.
void Component::Refresh()
{
    const auto isActive = [this] { return !dying && owner && owner->activeInHierarchy(); };

    if (isActive() && !std::exchange(awake, true))
    {
        waking = true;
        Guarded([this] { Awake(); });
        waking = false;
    }
    // A call made from inside Awake stops here. The outer call goes on afterwards and decides from
    // the final state.
    if (waking)
        return;
    if (!isActive())
        StopAllCoroutines();

    const bool shouldRun = isActive() && _enabled;
    // Stored before the callback, so a nested call sees the new state and does not repeat it.
    if (std::exchange(running, shouldRun) == shouldRun)
        return;
    if (!shouldRun)
    {
        Guarded([this] { OnDisable(); });
        return;
    }
    for (const auto phase : {Scene::StartPhase, Scene::FixedUpdatePhase, Scene::UpdatePhase, Scene::LateUpdatePhase})
        Scene::Enlist(*this, phase);
    Guarded([this] { OnEnable(); });
}

void Component::Die()
{
    if (std::exchange(dying, true))
        return;
    // With `dying` set the object counts as inactive, so this calls OnDisable if the component was
    // running.
    Refresh();
    if (awake)
        Guarded([this] { OnDestroy(); });
    // Needed when a component dies in its own Awake, where Refresh returns before it stops the
    // routines.
    StopAllCoroutines();
    MarkDead();
}

}
