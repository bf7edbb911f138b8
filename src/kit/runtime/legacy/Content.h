#pragma once

#include "kit/runtime/legacy/ILiveContent.h"
#include "kit/runtime/legacy/SceneComponentAssistant.h"

#include <optional>

namespace Zerith::GameCore
{

// The older catalogue: a list of templates on a scene component. Without one in the scene every lookup gives nothing.
class Content : public SceneComponentAssistant<Content>
{
public:
    // Makes the standard library format and parse numbers the same way in every language.
    static void StartRuntime();

    static Ref<SceneObject> GetPrefab(std::string_view key);

    template <class T>
    static Ref<T> GetPrefab(std::string_view key)
    {
        const auto prefab = GetPrefab(key);
        return prefab ? prefab->Get<T>() : nullptr;
    }

    template <class T>
    static std::vector<Ref<T>> GetPrefabList(const std::function<bool(T&)>& condition = nullptr)
    {
        std::vector<Ref<T>> found;
        for (const auto& prefab : Prefabs())
        {
            if (const auto component = prefab->template Get<T>(); component && (!condition || condition(*component)))
                found.push_back(component);
        }
        return found;
    }

    template <class T>
    static Ref<T> GetPrefab(const std::function<bool(T&)>& condition = nullptr)
    {
        const auto found = GetPrefabList<T>(condition);
        return found.empty() ? nullptr : found.front();
    }

    // A plain copy, placed in the world if a pose is given.
    static Ref<SceneObject> GetItem(std::string_view key, std::optional<Vector2> position = {},
                                    std::optional<float> rotation = {});

    template <class T>
    static Ref<T> GetItem(std::string_view key, std::optional<Vector2> position = {})
    {
        const auto copy = GetItem(key, position);
        return copy ? copy->Get<T>() : nullptr;
    }

    template <class T>
    static Ref<T> GetItem()
    {
        const auto prefab = GetPrefab<T>();
        return prefab ? GetItem<T>(prefab->object().name) : nullptr;
    }

    // A registered copy. An unlisted name, or a reference that is neither a template nor made from one, throws.
    template <std::derived_from<ILiveContent> L = ILiveContent>
    static Ref<L> Emit(std::string_view name)
    {
        return main() ? EmitFrom<L>(Listed(name)) : nullptr;
    }

    // An empty reference stands for the first template that has an L.
    template <std::derived_from<ILiveContent> L>
    static Ref<L> Emit(const Ref<L>& reference = nullptr)
    {
        return main() ? EmitFrom<L>(TemplateOf(reference ? *reference : *GetPrefab<L>())) : nullptr;
    }

    // Throws when two templates have one name.
    void Initialize();
    bool IsInitialized() const { return initialized; }

    void Describe(Fields& fields) override;

    std::vector<Ref<SceneObject>> cItems;
    // The build symbols that SDSMask asks about.
    std::vector<std::string> SDSymbols;

private:
    static std::vector<Ref<SceneObject>> Prefabs();
    static SceneObject& Listed(std::string_view name);
    static SceneObject& TemplateOf(const ILiveContent& reference);

    template <class L>
    static Ref<L> EmitFrom(SceneObject& prefab)
    {
        if (!prefab.Peek<L>())
            throw NullReference("'" + prefab.name + "' has no " + TypeName(typeid(L)));
        const Ref<L> clone = prefab.Clone()->template Get<L>();
        clone->original = &prefab;
        ILiveContent::Add(clone);
        return clone;
    }

    void Awake() override { Initialize(); }

    bool initialized = false;
};

}
