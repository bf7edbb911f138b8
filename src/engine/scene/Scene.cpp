/*
 * Holds the state of the one scene and makes the passes over it: starts, updates, routines,
 * deferred destruction and notices. Enlist puts a component on the list of a phase, and RunPhase
 * calls those that are due and then drops those that no longer are. Destruction asked for through
 * Defer waits until DestroyPending, so a pass does not lose objects under its feet that way.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/scene/SceneBuilder.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Vantra
{

struct Scene::State
{
    SceneObject::List roots;
    std::array<std::vector<std::shared_ptr<Component>>, PhaseCount> phases;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<SceneObject>> doomedObjects;
};

const SceneObject::List& Scene::roots()
{
    return MutableRoots();
}

SceneObject::List& Scene::MutableRoots()
{
    return ProcessWide<State>().roots;
}

Ref<SceneObject> Scene::Find(std::string_view path)
{
    // "Canvas/Launcher" splits at 6: "Canvas" picks the first root of that name, which then looks
    // up "Launcher". Without a slash the whole path is the name of the root.
    const auto slash = path.find('/');
    const auto root = std::ranges::find(roots(), path.substr(0, slash), &SceneObject::name);
    if (root == roots().end())
        return nullptr;
    return slash == std::string_view::npos ? *root : (*root)->Find(path.substr(slash + 1));
}

void Scene::Load(const DataNode& objects)
{
    SceneBuilder::LoadScene(objects.Items());
}

void Scene::Clear()
{
    // Goes through a copy, so the loop stays valid if a root leaves the list while it is
    // destroyed.
    for (const auto& root : SceneObject::List(roots()))
        root->DestroyNow();
    DestroyPending();
}

void Scene::Enlist(Component& component, Phase phase)
{
    // One bit per phase, so RoutinePhase, which is 3, gives 8. listedPhases keeps a component from
    // being on a list twice, and ignoredPhases keeps it off lists it has no use for.
    const unsigned bit = 1u << phase;
    if ((component.ignoredPhases | component.listedPhases) & bit)
        return;
    component.listedPhases |= bit;
    ProcessWide<State>().phases[phase].push_back(Share(&component));
}

template <class Callback>
void Scene::RunPhase(Phase phase, Callback callback)
{
    const unsigned bit = 1u << phase;
    const auto isDue = [=](const Component& component) {
        // Routines depend neither on `running` nor on ignoredPhases; having one is enough.
        if (phase == RoutinePhase)
            return !component.routines.empty();
        return component.running && !(component.ignoredPhases & bit);
    };

    // Callbacks append to the list. Newcomers wait for the next round, unless it is their start they are waiting for.
    auto& list = ProcessWide<State>().phases[phase];
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < (phase == StartPhase ? list.size() : count); ++i)
    {
        // Refers to the component and not to its slot in the list, since a callback that enlists
        // another can make the vector reallocate. Entries are erased only after the loop, so the
        // list keeps the component alive until then.
        Component& component = *list[i];
        if (isDue(component))
            Guarded([&] { callback(component); });
    }

    std::erase_if(list, [&](const auto& component) {
        if (isDue(*component))
            return false;
        // Clearing the bit lets Enlist put the component back later.
        component->listedPhases &= ~bit;
        return true;
    });
}

void Scene::StartOnce(Component& component)
{
    constexpr unsigned bit = 1u << StartPhase;
    // The bit is set before Start runs, so a Start that throws or leads back here is not run
    // again. It also makes the component no longer due, which takes it off the start list.
    if (!(std::exchange(component.ignoredPhases, component.ignoredPhases | bit) & bit))
        component.Start();
}

// A component that was enabled again during a pass may be on that pass's list without ever having started.
void Scene::RunUpdates(Phase phase, void (Component::*update)())
{
    RunPhase(StartPhase, StartOnce);
    RunPhase(phase, [update](Component& component) {
        StartOnce(component);
        // Start may have switched the component off, so this is checked again.
        if (component.running)
            (component.*update)();
    });
}

void Scene::FixedUpdate()
{
    RunUpdates(FixedUpdatePhase, &Component::FixedUpdate);
}

void Scene::Update()
{
    RunUpdates(UpdatePhase, &Component::Update);
}

void Scene::LateUpdate()
{
    RunUpdates(LateUpdatePhase, &Component::LateUpdate);
}

void Scene::StepRoutines()
{
    RunPhase(RoutinePhase, [](Component& component) { component.StepRoutines(); });
}

void Scene::Defer(Component& component)
{
    ProcessWide<State>().doomedComponents.emplace_back(&component);
}

void Scene::Defer(SceneObject& object)
{
    ProcessWide<State>().doomedObjects.emplace_back(&object);
}

void Scene::DestroyPending()
{
    const auto destroyAll = [](auto& doomed) {
        // The list is emptied before the loop, so whatever a destruction defers goes to the fresh
        // list and not into the one being walked.
        for (const auto& each : std::exchange(doomed, {}))
        {
            if (each)
                Guarded([&] { each->DestroyNow(); });
        }
    };

    auto& scene = ProcessWide<State>();
    // Destroying may doom more, so this repeats until both lists stay empty.
    while (!scene.doomedComponents.empty() || !scene.doomedObjects.empty())
    {
        destroyAll(scene.doomedComponents);
        destroyAll(scene.doomedObjects);
    }
}

void Scene::NotifyFocus(bool focused)
{
    // The components are gathered up front, and inactive ones are skipped. An earlier callback may
    // have destroyed a later one, hence the check.
    for (const auto& component : FindAll<Component>())
    {
        if (component)
            Guarded([&] { component->OnApplicationFocus(focused); });
    }
}

void Scene::NotifyQuit()
{
    for (const auto& component : FindAll<Component>())
    {
        if (component)
            Guarded([&] { component->OnApplicationQuit(); });
    }
}

}
