#pragma once

#include "engine/scene/SceneObject.h"

namespace Vantra
{

// The one scene: its top-level objects, and the passes that the frame loop makes over their components.
class Scene
{
public:
    Scene() = delete;

    static const SceneObject::List& roots();

    // By a path from the top level, such as "Canvas/Launcher".
    static Ref<SceneObject> Find(std::string_view path);

    // In hierarchy order.
    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip)
    {
        std::vector<Ref<T>> found;
        for (const auto& root : roots())
        {
            if (!root->activeSelf() && inactive == Inactive::Skip)
                continue;
            for (auto& component : root->GetAllInChildren<T>(inactive))
                found.push_back(std::move(component));
        }
        return found;
    }

    // Adds a list of objects. All are constructed before any wakes. On a ContentError none is added.
    static void Load(const DataNode& objects);
    // Destroys everything at once.
    static void Clear();

    static void FixedUpdate();
    static void Update();
    static void StepRoutines();
    static void LateUpdate();
    static void DestroyPending();
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

private:
    friend class Component;
    friend class SceneObject;

    enum Phase : unsigned
    {
        StartPhase,
        FixedUpdatePhase,
        UpdatePhase,
        RoutinePhase,
        LateUpdatePhase,
        PhaseCount
    };

    struct State;

    static SceneObject::List& MutableRoots();
    static void Enlist(Component& component, Phase phase);
    static void Defer(Component& component);
    static void Defer(SceneObject& object);
    template <class Callback>
    static void RunPhase(Phase phase, Callback callback);
    static void RunUpdates(Phase phase, void (Component::*update)());
    static void StartOnce(Component& component);
};

}
