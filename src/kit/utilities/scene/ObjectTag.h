#pragma once

#include "engine/core/Event.h"
#include "kit/runtime/content/BaseBehaviour.h"

namespace Zerith
{

// Lets code find an object of the scene by a text. Only what is in the scene at launch is registered, active or not.
class ObjectTag : public BaseBehaviour
{
public:
    static constexpr int launchOrder = -100;
    // A launch method.
    static void Initialize();

    // In the order of registration.
    static std::vector<Ref<SceneObject>> GetAll(std::string_view tag);
    static Ref<SceneObject> Get(std::string_view tag);
    static Ref<SceneObject> GetRandom(std::string_view tag);

    // The component must be on the tagged object itself. An object without one gives an empty entry.
    template <class T>
    static std::vector<Ref<T>> GetAll(std::string_view tag)
    {
        std::vector<Ref<T>> components;
        for (const Ref<SceneObject>& object : GetAll(tag))
            components.push_back(object->Get<T>());
        return components;
    }

    template <class T>
    static Ref<T> Get(std::string_view tag)
    {
        const Ref<SceneObject> object = Get(tag);
        return object ? object->Get<T>() : nullptr;
    }

    template <class T>
    static Ref<T> GetRandom(std::string_view tag)
    {
        const Ref<SceneObject> object = GetRandom(tag);
        return object ? object->Get<T>() : nullptr;
    }

    void Add();
    void Remove();

    void Describe(Fields& fields) override;

    std::string tag;
    Event<bool> onEnableStatusChanged;

private:
    void OnEnable() override { onEnableStatusChanged(true); }
    void OnDisable() override { onEnableStatusChanged(false); }
    void OnDestroy() override { Remove(); }

    // What `tag` was at registration.
    std::string _tag;
};

}
