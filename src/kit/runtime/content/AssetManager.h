#pragma once

#include "kit/runtime/content/Reserve.h"

namespace Vantra
{
class Sprite;
}

// The catalogue of templates and sprites. Searches by type or condition take the first match in catalogue order.
// It is read on first use, so the templates must have been loaded by then. Main thread only.
namespace Zerith::AssetManager
{

// For a name that is not listed, these give nothing and log nothing.
std::shared_ptr<Sprite> GetSprite(const std::string& key);
Ref<SceneObject> GetPrefab(const std::string& key);

std::vector<std::shared_ptr<Sprite>> GetSprites();
std::vector<Ref<SceneObject>> GetPrefabs();

// What Create(hash) takes.
std::int32_t NameHash(std::string_view name);

// An asset is a Sprite or a template's SceneObject.
template <class A>
concept Asset = std::same_as<A, Sprite> || std::same_as<A, SceneObject>;

template <Asset A>
std::shared_ptr<A> GetAsset(const std::string& key)
{
    if constexpr (std::same_as<A, Sprite>)
        return GetSprite(key);
    else
        return GetPrefab(key).Lock();
}

template <Asset A>
std::vector<std::shared_ptr<A>> GetAssetList(const std::function<bool(A&)>& condition = nullptr)
{
    std::vector<std::shared_ptr<A>> assets;
    if constexpr (std::same_as<A, Sprite>)
        assets = GetSprites();
    else
    {
        for (const auto& prefab : GetPrefabs())
            assets.push_back(prefab.Lock());
    }
    std::erase_if(assets, [&](const auto& asset) { return condition && !condition(*asset); });
    return assets;
}

template <Asset A, std::predicate<A&> Condition>
std::shared_ptr<A> GetAsset(Condition condition)
{
    const auto assets = GetAssetList<A>(condition);
    return assets.empty() ? nullptr : assets.front();
}

template <class T>
Ref<T> GetPrefab(const std::string& key)
{
    const auto prefab = GetPrefab(key);
    return prefab ? prefab->Get<T>() : nullptr;
}

template <class T>
std::vector<Ref<T>> GetPrefabList(const std::function<bool(T&)>& condition = nullptr)
{
    std::vector<Ref<T>> found;
    for (const auto& prefab : GetPrefabs())
    {
        if (T* const component = prefab->Peek<T>(); component && (!condition || condition(*component)))
            found.emplace_back(component);
    }
    return found;
}

template <class T>
Ref<T> GetPrefab()
{
    const auto found = GetPrefabList<T>();
    return found.empty() ? nullptr : found.front();
}

template <class T, std::predicate<T&> Condition>
Ref<T> GetPrefab(Condition condition)
{
    const auto found = GetPrefabList<T>(condition);
    return found.empty() ? nullptr : found.front();
}

// A plain active copy that belongs to no context and never goes to the pool.
Ref<SceneObject> Create(const std::string& key);
Ref<SceneObject> Create(std::int32_t hash);

template <class T, class Key>
Ref<T> Create(const Key& key)
{
    const auto copy = Create(key);
    return copy ? copy->template Get<T>() : nullptr;
}

template <class T>
Ref<T> Create()
{
    const auto prefab = GetPrefab<T>();
    return prefab ? Create<T>(prefab->object().name) : nullptr;
}

// The template's component that `reference` was made from, or is. Throws when there is none.
Ref<ContextedBehaviour> TemplateOf(const ContextedBehaviour& reference);
// A new instance in `context`, or in the global one. An empty `prefab` is logged as not found.
Ref<ContextedBehaviour> Instantiate(const Ref<ContextedBehaviour>& prefab, const Ref<LiveContext>& context);

// Copies the template now, outside the scene, for the next new instance of it to take up in place of copying it then:
// a crowd of instances that comes in one frame can be copied before. Nothing in the copy runs until that instance is
// made, and its drawables then count as new, so it behaves as one copied then. Templates do not change once loaded.
void CopyAhead(const Ref<ContextedBehaviour>& prefab);
// How many copies of the template wait.
int CopiesAhead(const Ref<ContextedBehaviour>& prefab);
// Lets go of every copy that waits.
void DropCopiesAhead();

// Emit gives a pooled instance when there is one, else a new one, initialised in `context`. With no context a new one
// joins the global context, and a pooled one joins none. When no template matches it logs an error and gives nothing.
template <std::derived_from<ContextedBehaviour> L, std::predicate<L&> Condition>
Ref<L> Emit(Condition condition, const Ref<LiveContext>& context = nullptr)
{
    if (auto pooled = Reserve::Take<L>(condition, context))
        return pooled;
    return Instantiate(GetPrefab<L>(condition), context).template As<L>();
}

// An empty name takes the first template that has an L.
template <std::derived_from<ContextedBehaviour> L>
Ref<L> Emit(const std::string& name, const Ref<LiveContext>& context = nullptr)
{
    if (name.empty())
        return Emit<L>([](const L&) { return true; }, context);
    if (auto pooled = Reserve::Take<L>(name, context))
        return pooled;
    return Instantiate(GetPrefab<L>(name), context).template As<L>();
}

// `reference` is a template or an instance of one. An empty one stands for the first template that has an L.
template <std::derived_from<ContextedBehaviour> L>
Ref<L> Emit(const Ref<L>& reference, const Ref<LiveContext>& context = nullptr)
{
    const Ref<ContextedBehaviour> prefab = reference ? TemplateOf(*reference) : Ref<ContextedBehaviour>(GetPrefab<L>());
    if (auto pooled = Reserve::Take<L>(prefab.As<L>(), context))
        return pooled;
    return Instantiate(prefab, context).template As<L>();
}

}
